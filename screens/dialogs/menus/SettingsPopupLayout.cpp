/*
 * Builds a row of three switches above the links. SoundSwitches brings the first two, and its
 * static AddSwitch makes the third in the same look.
 */
#include "screens/dialogs/menus/SettingsPopup.h"
#include "screens/dialogs/menus/SoundSwitches.h"
#include "widgets/Parts.h"

void SettingsPopup::BuildLayout() {
    constexpr Vec2 kLinkSize{420, 88};
    Object& panel = AddPanel("Settings", {560, 700});
    panel.Add<SoundSwitches>(Vec2(-154, 196), Vec2(0, 196));
    notification = SoundSwitches::AddSwitch(panel, HANDLER(OnClickSettingNotification), "icon_bell",
                                            "Notifications", {154, 196});
    // Parented to the button's face, so the mark belongs to the button and SetBtn only has to show
    // or hide it.
    checkIcon = Parts::Picture(notification->Face(), "check_mark", {44, 44}, 46).Owner();

    GameButton::Text(panel, HANDLER(OnClickRate), ButtonColor::Green, "Rate us", {0, 0}, kLinkSize,
                     "icon_heart");
    GameButton::Text(panel, HANDLER(OnClickFeedBack), ButtonColor::Aqua, "Feedback", {0, -110}, kLinkSize,
                     "icon_mail");
    privacypolicy = GameButton::Text(panel, HANDLER(OnClickPrivacyPolicy), ButtonColor::Aqua,
                                     "Privacy Policy", {0, -220}, kLinkSize, "icon_shield")
                        .Owner();
    // This overlaps the policy button at -220, which is fine only while OnWillEnter keeps one of
    // them inactive.
    mascot = Parts::Picture(panel, "mascot_wink", {0, -240}, 140).Owner();
    AddCloseButton();
}
