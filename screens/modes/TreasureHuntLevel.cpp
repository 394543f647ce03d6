/*
 * Translates a stage's state into a tile's look and passes taps on to onClick with the stage
 * number.
 */
#include "screens/modes/TreasureHuntLevel.h"

#include "engine/World.h"
#include "progression/modes/TreasureHuntHelper.h"
#include "progression/modes/TreasureHuntRules.h"

using TreasureHuntRules::kStagesPerChest;

namespace {

constexpr std::string_view kChests[] = {"chest_wood_closed", "chest_silver_closed", "chest_gold_closed"};

}  // namespace

void TreasureHuntLevel::SetData(int stageNumber, ModeState state) {
    if (state == ModeState::Done) return Show("Stage", stageNumber, Look::Cleared, LevelData::kMaxStars);
    // Every kStagesPerChest-th stage carries a chest: the first such stage takes index 0, the
    // third index 2, the last picture there is. A cleared stage has returned above and shows none.
    const std::string_view chest =
        stageNumber % kStagesPerChest == 0 ? kChests[stageNumber / kStagesPerChest - 1] : "";
    Show("Stage", stageNumber, state == ModeState::Ready ? Look::Open : Look::Locked, 0, chest);
}

void TreasureHuntLevel::OnTap() {
    const bool mayCheat = World::Current().Setup().isDevelopmentBuild;
    if (mayCheat) TreasureHuntHelper::SaveCheat(number - 1);
    if (mayCheat || look == Look::Open) onClick(number);
}
