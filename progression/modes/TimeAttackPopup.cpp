/*
 * Shows the one form that fits the type it is opened with, and closes with the player's answer.
 */
#include "progression/modes/TimeAttackPopup.h"

void TimeAttackPopup::OnWillEnter(const std::any& param) {
    using enum TIMEATTACKPOPUP_TYPE;
    const TIMEATTACKPOPUP_TYPE type = Brindle::Unbox(param, ATTEMPTZERO);
    lockForm->SetActive(type == LOCK);
    backToHomeForm->SetActive(type == PAUSE);
    // Takes every other type, so exactly one form is on.
    attemptZeroForm->SetActive(type != LOCK && type != PAUSE);
}

void TimeAttackPopup::OnClickQuit() {
    if (AcceptPress()) Hide(TIMEATTACKPOPUP_RESULT::QUIT);
}

void TimeAttackPopup::OnClickClose() {
    if (AcceptPress()) Hide(TIMEATTACKPOPUP_RESULT::CLOSE);
}
