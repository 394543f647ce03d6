#pragma once

#include "widgets/Dialog.h"

// The music, sound and notification switches, and the links to the store, the feedback mail and the privacy
// policy. No parameter, no result.
class SettingsPopup : public Dialog {
public:
    void OnWillEnter(const std::any& param) override;

private:
    void BuildLayout() override;
    void SetBtn();
    void OnClickSettingNotification();
    void OnClickRate();
    void OnClickFeedBack();
    void OnClickPrivacyPolicy();
    void LeaveFor(void (*openLink)());

    Handle<GameButton> notification;
    Handle<Object> checkIcon;
    Handle<Object> privacypolicy;
    Handle<Object> mascot;
};
