/*
 * Shows how the level was lost and returns the player's choice. A time attack gets OK in place of
 * Retry, and both ways out go through HideAfterInterstitial.
 */
#include "screens/dialogs/level/FailPopup.h"

#include "progression/modes/TreasureHuntHelper.h"
#include "screens/dialogs/level/LevelTitle.h"
#include "widgets/RewardedVideo.h"

void FailPopup::OnWillEnter(const std::any& param) {
    failed = Brindle::Unbox<FailPopupParam>(param);
    // Cleared at each entry, so that a swap made in an earlier showing is not reported again.
    isChangedLevel = false;
    title->SetText(LevelTitle(failed));
    failText->SetText(failed.isTimeAttack ? "TIME OVER" : "Level Failed");
    btnTimeAttackClose->SetActive(failed.isTimeAttack);
    btnRetry->SetActive(!failed.isTimeAttack);
    changeLevel->SetActive(failed.isTreasureHunt && RewardedVideo::IsReady());
}

void FailPopup::OnClickRetry() {
    if (AcceptPress()) HideAfterInterstitial(FailPopupResult{FAILPOPUP_RESULT::RETRY, isChangedLevel});
}

void FailPopup::OnClickClose() {
    if (AcceptPress()) HideAfterInterstitial(FailPopupResult{FAILPOPUP_RESULT::STOP});
}

// The offer is made once, whatever comes of it.
void FailPopup::OnClickChangeLevel() {
    if (!AcceptPress()) return;
    changeLevel->SetActive(false);
    if (!RewardedVideo::IsReady()) return;
    WatchVideo([this] {
        // Stages count from 1 but this call takes one less, so stage 3 passes 2.
        TreasureHuntHelper::ChangeTreasureHuntLevel(failed.treasureHuntLevelNumber - 1);
        isChangedLevel = true;
    });
}
