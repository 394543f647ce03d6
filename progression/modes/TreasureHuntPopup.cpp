/*
 * Shows one of two faces, a new hunt with Play or a locked mode with OK, and closes with whether
 * the player went to the hunt.
 */
#include "progression/modes/TreasureHuntPopup.h"

#include "framework/pages/BRPageManager.h"

void TreasureHuntPopup::OnWillEnter(const std::any& param) {
    // Without a parameter the locked face is shown.
    const bool isNewHunt = Brindle::Unbox(param, false);
    text->SetText(isNewHunt ? "Find the treasure chest.\nYou can get items."
                            : "Treasure Hunt\nbegin at level 101!");
    btnPlay->SetActive(isNewHunt);
    btnOK->SetActive(!isNewHunt);
    padlock->SetActive(!isNewHunt);
}

void TreasureHuntPopup::OnClickPlay() {
    if (!AcceptPress()) return;
    Brindle::BRPageManager::Change("TreasureHuntLevelPage");
    Hide(true);
}

void TreasureHuntPopup::OnClickClose() {
    if (AcceptPress()) Hide(false);
}
