/*
 * Handles the notification switch and the outward links. The switch state lives in BRLNManager,
 * and SetBtn redraws from it on entry and after each press.
 */
#include "screens/dialogs/menus/SettingsPopup.h"

#include "data/player/UserData.h"
#include "framework/notifications/BRLNManager.h"
#include "screens/Director.h"

using Brindle::BRLNManager;

void SettingsPopup::OnWillEnter(const std::any&) {
    SetBtn();
    // The policy button and the mascot take the same place, so exactly one is shown.
    const bool asksForConsent = Director::IsEU() || Director::IsKR();
    privacypolicy->SetActive(asksForConsent);
    mascot->SetActive(!asksForConsent);
}

void SettingsPopup::SetBtn() {
    checkIcon->SetActive(BRLNManager::IsEnabled());
    notification->SetColor(BRLNManager::IsEnabled() ? ButtonColor::Aqua : ButtonColor::Dusk);
}

void SettingsPopup::OnClickSettingNotification() {
    BRLNManager::SetIsEnabled(!BRLNManager::IsEnabled());
    PlayButtonSound();
    SetBtn();
}

void SettingsPopup::OnClickRate() {
    LeaveFor(Director::Rate);
}

void SettingsPopup::OnClickFeedBack() {
    LeaveFor(Director::SendFeedback);
}

// A player who has given their opinion is not asked for it again.
void SettingsPopup::LeaveFor(void (*openLink)()) {
    if (!AcceptPress()) return;
    // Set for the rating and the feedback link alike, before either opens.
    UserData::SetIsOpenedReview(true);
    openLink();
    Hide();
}

// Unlike the other links, this one leaves the dialog open and the review flag untouched.
void SettingsPopup::OnClickPrivacyPolicy() {
    if (AcceptPress()) Director::PrivacyPolicy();
}
