/*
 * Picks the buttons for the kind of level on entry, and closes with the result of the one pressed.
 */
#include "screens/dialogs/level/PausePopup.h"

void PausePopup::OnWillEnter(const std::any& param) {
    const bool isTimeAttack = Brindle::Unbox<PausePopupParam>(param).isTimeAttack;
    timeAttackContents->SetActive(isTimeAttack);
    contents->SetActive(!isTimeAttack);
}

void PausePopup::Leave(PAUSE_RESULT result) {
    if (AcceptPress()) Hide(result);
}
