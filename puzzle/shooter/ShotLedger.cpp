/*
 * Counts shots and booster uses, takes used boosters from the player's stock and gives hints after
 * a set number of shots. `Book` raises `commonShootCount` with each shot, and `ShowItemTutorial`
 * compares it afterwards. Both rely on `Introduced` to tell which booster is free on this level.
 */
#include "puzzle/shooter/ShotLedger.h"

#include <fmt/core.h>

#include "board/grid/BubbleGrid.h"
#include "data/AppState.h"
#include "data/player/InventoryData.h"
#include "data/player/UserData.h"
#include "engine/core/Messenger.h"
#include "puzzle/PuzzleCtrl.h"
#include "puzzle/level/FirecrackerCharge.h"
#include "puzzle/shooter/Boosters.h"

namespace {

constexpr int kShotMilestones[] = {100, 1000, 5000, 10000};
constexpr int kHintShot = 3;
constexpr int kSwapHintLevel = 3;
constexpr int kSwapHintStep = 1;

// Raises one of the player's counters, and asks for the achievement of the highest milestone reached.
void CountUp(int UserDataRoot::*counter, std::span<const int> milestones, std::string_view verb,
             std::string_view noun) {
    const int count = UserData::Get(counter) + 1;
    UserData::Set(counter, count);
    // Points past the highest milestone reached, so the list must ascend. A count of 150 asks for
    // 100 again, as every count from 100 to 999 does; 99 asks for nothing.
    const auto beyond = std::ranges::upper_bound(milestones, count);
    if (beyond != milestones.begin())
        Messenger::Broadcast(fmt::format("REQUEST_{}{}{}", verb, beyond[-1], noun));
}

}  // namespace

void ShotLedger::Book(const Booster* booster) {
    CountUp(&UserDataRoot::shootCount, kShotMilestones, "SHOOT", "");
    ++commonShootCount;
    if (booster) {
        UseItem(*booster);
        puzzle.onUseItem(booster->id);
        if (booster == Introduced()) commonShootCount = 0;
    }
    // Saved once, after the counters and the inventory have been changed.
    AppState::SaveUser();
}

void ShotLedger::UseItem(const Booster& booster) const {
    // A free use costs nothing and does not count towards the milestones either.
    if (puzzle.isTimeAttack || &booster == Introduced()) return;
    if (booster.ball == BubbleType::Firecracker && puzzle.hasFirecrackerBubble)
        charge.Spend();
    else
        InventoryData::Use(booster.id, 1, fmt::format("Level_{}", puzzle.currentLevel.levelNumber));
    CountUp(booster.useCount, booster.milestones, "USE", booster.achievement);
}

void ShotLedger::ShowItemTutorial() {
    if (commonShootCount != kHintShot || !puzzle.Grid().HasColorBubble()) return;
    if (puzzle.currentLevel.levelNumber == kSwapHintLevel) puzzle.onShowTutorial(kSwapHintStep);
    if (const Booster* booster = Introduced()) {
        // Starting below zero, the count reaches 3 again at the fourth plain shot (0, 1, 2, 3).
        // Using the booster sets it to 0, and then three shots are enough.
        commonShootCount = -1;
        puzzle.onShowItemTutorial(booster->id);
    }
}

// The firecracker is introduced by its gauge instead.
const Booster* ShotLedger::Introduced() const {
    const Booster* booster = FindBooster(&Booster::unlockLevel, puzzle.currentLevel.levelNumber);
    return booster && booster->ball != BubbleType::Firecracker ? booster : nullptr;
}
