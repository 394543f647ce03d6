/*
 * Describes the small notices as rows of data, which NoticePopup turns into dialogs. A row's
 * onOpen hook runs on entry and may rewrite the message, while a choice's effect runs when its
 * button is pressed. Both are plain function pointers, so the helpers here capture nothing and
 * work through global services. A new notice needs only a row, and a helper if no existing
 * function fits.
 */
#include "screens/dialogs/menus/Notices.h"

#include <fmt/core.h>

#include "data/player/UserData.h"
#include "engine/World.h"
#include "engine/services/Device.h"
#include "framework/IHandler.h"
#include "framework/native/NativeInterface.h"
#include "screens/Director.h"
#include "widgets/Dialog.h"

namespace {

using enum ButtonColor;

void Quit() {
    Director::PrepareForAbsence();
    World::Current().RequestQuit();
}

// The agreement is recorded first, so that AdsInit already runs with it in place.
void AcceptPrivacyPolicy() {
    UserData::SetIsAgreePrivacyPolicy(true);
    Director::AdsInit();
}

// A wrapper, because an effect takes no arguments and so cannot carry the dialog's name.
void AskForRating() {
    Dialog::Open("RatePopup");
}

// Replaces the message only when the device reports no connection at all; otherwise the row's own
// text stands.
void BlameTheConnection(const std::any&, std::string& message) {
    if (World::GetDevice().GetReachability() == Reachability::None)
        message = "There is no connection.\nPlease check it and try again.";
}

// The dialog must be opened with a std::string. A parameter of 2.0 gives "New '2.0' Released!".
void NameTheVersion(const std::any& param, std::string& message) {
    message = fmt::format("New '{}' Released!\nGo to store for update your app\nAnd get new features!",
                          Brindle::Unbox<std::string>(param));
}

// For rows without a message of their own: whoever opens the dialog supplies the whole text as a
// std::string.
void ShowTheParameter(const std::any& param, std::string& message) {
    message = Brindle::Unbox<std::string>(param);
}

// Leaves the message alone. The flag is set as the notice opens, whichever way it is then closed.
void NoteTheReview(const std::any&, std::string&) {
    UserData::SetIsOpenedReview(true);
}

// It has no effect and closes by default, so pressing it merely hides the dialog.
constexpr Notice::Choice kOk{"OnClickClose", "OK"};

// Designated initialisers must keep the order of the fields in Notice, and a field left out takes
// its default. A row with one choice thus gets a second with an empty handler, for which the
// layout makes no button. Choices that end in false keep the dialog open: the privacy notice, for
// one, must still be there to accept after the policy has been read.
constexpr Notice kNotices[] = {
    {.name = "GoldPopup",
     .title = "Need Coins",
     .picture = "coins_small",
     .message = "You don't have enough coins.\nClear levels and missions to earn more!",
     .choices = {kOk},
     .waitsUntilOpen = true},
    {.name = "QuitPopup",
     .title = "Quit",
     .picture = "mascot_sad",
     .message = "Do you really want to leave the lagoon?",
     .choices = {{{"OnClickPlayOn", "Play on"}, {"OnClickQuit", "Quit", Berry, Quit, false}}}},
    {.name = "HavingFunPopup",
     .title = "Having Fun?",
     .picture = "mascot_happy",
     .message = "Are you enjoying Fizzwick?",
     .choices = {{{"OnClickReview", "Yes!", Green, AskForRating}, {"OnClickNotReally", "Not really", Aqua}}}},
    {.name = "RatePopup",
     .title = "Rate Us",
     .picture = "star",
     .message = "We're so glad!\nWould you give Fizzwick a rating?",
     .choices = {{{"OnClickOk", "Rate", Green, Director::Rate}}}},
    {.name = "FeedBackPopup",
     .title = "Feedback",
     .picture = "notice_mail",
     .message = "Tell us what would make Fizzwick better.",
     .choices = {{{"OnClickMail", "Write to us", Green, Director::SendFeedback}}}},
    {.name = "HavingFunCompletePopup",
     .title = "Thank You!",
     .picture = "mascot_wink",
     .message = "Thanks for telling us what you think.",
     .choices = {kOk},
     .onOpen = NoteTheReview},
    {.name = "AlertPopup",
     .title = "No Video",
     .picture = "video_reward",
     .message = "No video is ready just now.\nPlease try again later.",
     .choices = {kOk},
     .onOpen = BlameTheConnection},
    {.name = "UpdatePopup",
     .title = "Update",
     .picture = "notice_update",
     .choices = {{{"OnClickNow", "Update now", Green, Director::Rate}}},
     .onOpen = NameTheVersion},
    {.name = "RestorePopup",
     .title = "Welcome Back",
     .picture = "notice_update",
     .choices = {kOk},
     .onOpen = ShowTheParameter},
    {.name = "SaveFailedPopup",
     .title = "Not Saved",
     .picture = "mascot_sad",
     .choices = {kOk},
     .waitsUntilOpen = true,
     .onOpen = ShowTheParameter},
    {.name = "PrivacyPolicyPopup",
     .title = "Welcome!",
     .picture = "notice_shield",
     .message = "Before you play, please read and accept our privacy policy.",
     .choices = {{{"OnClickAccept", "Accept", Green, AcceptPrivacyPolicy},
                  {"OnClickPrivacyPolicy", "Privacy Policy", Aqua, Director::PrivacyPolicy, false}}},
     .isDismissible = false},
    {.name = "AllowTrackingPopup",
     .title = "Tracking",
     .picture = "notice_shield",
     .message = "Allow tracking in your device's settings to see videos that suit you.",
     .choices = {{{"OnClickSetting", "Settings", Green, Brindle::NativeInterface::OpenSettings, false}}}},
};

}  // namespace

// The array has static storage, so references to its rows stay valid for the whole run.
std::span<const Notice> AllNotices() {
    return kNotices;
}
