#pragma once

#include "progression/modes/TimeAttackPopupType.h"
#include "widgets/Dialog.h"

// The daily challenge's three notices: it is still locked, a run is about to be left, or no attempt remains.
// It takes a TIMEATTACKPOPUP_TYPE and closes with a TIMEATTACKPOPUP_RESULT.
class TimeAttackPopup : public Dialog {
public:
    void OnWillEnter(const std::any& param) override;

private:
    void BuildLayout() override;
    void OnClickQuit();
    void OnClickClose() override;

    Handle<Object> lockForm;
    Handle<Object> backToHomeForm;
    Handle<Object> attemptZeroForm;
};
