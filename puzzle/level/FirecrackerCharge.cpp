/*
 * Counts fallen bubbles toward the free firecracker in two steps. The count goes up as soon as a
 * bubble falls, but the gauge and the award follow only when its flight has ended and the gauge is
 * refreshed. Count and award flag live in the puzzle, and are cleared together.
 */
#include "puzzle/level/FirecrackerCharge.h"

#include "data/player/ItemInfo.h"
#include "puzzle/PuzzleCtrl.h"
#include "puzzle/hud/ComboProgress.h"
#include "puzzle/stage/StageButton.h"

void FirecrackerCharge::Reset() const {
    Spend();
    puzzle.stage.gaugeButton->Owner().SetActive(puzzle.isUnlockFirecracker);
}

bool FirecrackerCharge::CountFall() const {
    int& dropCount = puzzle.scoreInfo.dropCount;
    if (puzzle.state == GAMESTATE::FINAL || !puzzle.isUnlockFirecracker || dropCount > kBoosterDropCount)
        return false;
    ++dropCount;
    return true;
}

void FirecrackerCharge::Refresh() const {
    const int dropCount = puzzle.scoreInfo.dropCount;
    puzzle.stage.firecrackerComboProgress->SetGauge(kBoosterDropCount, dropCount);
    // The flag lets only the first refresh that sees 30 give the award; flights that land after it
    // merely redraw the gauge until it is spent.
    if (puzzle.hasFirecrackerBubble || dropCount < kBoosterDropCount) return;

    puzzle.hasFirecrackerBubble = true;
    if (puzzle.state == GAMESTATE::PLAY) puzzle.onBoosterFirecracker();
    puzzle.onShowItemTutorial(ItemId::kFirecracker);
    puzzle.onItemReset();
}

void FirecrackerCharge::Spend() const {
    puzzle.hasFirecrackerBubble = false;
    puzzle.scoreInfo.dropCount = 0;
    puzzle.stage.firecrackerComboProgress->InitGauge();
}
