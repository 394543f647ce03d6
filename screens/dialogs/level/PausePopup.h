#pragma once

#include "widgets/Dialog.h"

struct PausePopupParam {
    bool isTimeAttack = false;
};

enum class PAUSE_RESULT { STAY, RETRY, QUIT };

// The sound switches and the ways on from a paused level. A time-attack level cannot be retried.
class PausePopup : public Dialog {
public:
    void OnWillEnter(const std::any& param) override;

private:
    void BuildLayout() override;
    void OnClickRetry() { Leave(PAUSE_RESULT::RETRY); }
    void OnClickBack() { Leave(PAUSE_RESULT::QUIT); }
    void OnClickClose() override { Leave(PAUSE_RESULT::STAY); }
    void Leave(PAUSE_RESULT result);

    Handle<Object> contents;
    Handle<Object> timeAttackContents;
};
