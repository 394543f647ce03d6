/*
 * Draws a hunt of nine stages from a pattern of classes, swaps single stages, works out the chests
 * and converts a hunt to text and back. The pattern is chosen once, from the player's progress,
 * and stored with the hunt, because later swaps and chests depend on it.
 */
#include "progression/modes/TreasureHuntRules.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/services/Calendar.h"
#include "progression/modes/LevelPool.h"
#include "progression/stored/StoredDates.h"

namespace TreasureHuntRules {
namespace {

// A row is a pattern and a column a stage. In each group of three the last stage, the one with the
// chest, is at least as hard as the two before it.
constexpr int kDifficulties[][kStageCount] = {
    {1, 1, 1, 1, 1, 2, 1, 1, 2},
    {1, 1, 2, 1, 2, 2, 1, 2, 3},
    {2, 2, 3, 2, 2, 3, 2, 3, 4},
    {2, 3, 3, 2, 3, 4, 2, 3, 4},
};
constexpr int kPatternCount = std::size(kDifficulties);
constexpr int kLastLevelOfFirstPattern = 200;
constexpr int kLastLevelOfSecondPattern = 800;

struct Chest {
    int stageNumber;
    int coins;  // In the first pattern; each harder one adds as many again.
    const char* booster;
};

constexpr Chest kChests[] = {
    {3, 10, ItemId::kRainbow},
    {6, 10, ItemId::kBomb},
    {9, 20, ItemId::kFirecracker},
};

constexpr int kHeadCount = 3;

}  // namespace

Date Hunt::GetMonday() const {
    return StoredDates::MondayOf(year, week);
}

void Hunt::SetMonday(Date monday) {
    year = monday.Year();
    week = StoredDates::WeekNumber(monday);
}

int GetRandomDifficultyIndex(int lastOpenedLevel, Random& random) {
    if (lastOpenedLevel <= kLastLevelOfFirstPattern) return 0;
    if (lastOpenedLevel <= kLastLevelOfSecondPattern) return 1;
    // Progress up to 200 gives pattern 0 and up to 800 pattern 1; beyond that, chance picks 2 or
    // 3. This relies on Range leaving out its upper bound, since there is no row 4.
    return random.Range(2, kPatternCount);
}

int Difficulty(int pattern, int index) {
    return kDifficulties[pattern][index];
}

Hunt NewHunt(Date monday, const LevelPool& pool, Random& random) {
    Hunt hunt{.pattern = GetRandomDifficultyIndex(pool.LastOpenedLevel(), random)};
    hunt.SetMonday(monday);
    for (int difficulty : kDifficulties[hunt.pattern])
        hunt.stages.push_back({pool.Draw(difficulty, hunt.stages, random).lv, ModeState::Locked});
    // Only the first stage starts open; clearing a stage opens the next.
    hunt.stages.front().state = ModeState::Ready;
    return hunt;
}

void SwapStage(Hunt& hunt, int index, const LevelPool& pool, Random& random) {
    ModeLevel& stage = hunt.stages.at(index);
    // Reckons from the pattern, not from the level now in place, so a second swap gets no easier.
    // In pattern 1 the last stage goes from class 3 to 2; a class 1 stage stays at 1, as class 0
    // is for levels left out of the modes.
    const int difficulty = std::max(1, Difficulty(hunt.pattern, index) - 1);
    stage = {pool.Draw(difficulty, hunt.stages, random).lv, ModeState::Ready};
}

std::vector<ItemInfo> ChestOf(int pattern, int stageNumber) {
    const Chest* found = std::ranges::find(kChests, stageNumber, &Chest::stageNumber);
    // A stage without a chest of its own gets the first chest. Stage 9 in pattern 3 pays 20 * 4 =
    // 80 coins and one firecracker.
    const Chest& chest = found == std::end(kChests) ? kChests[0] : *found;
    return {{ItemId::kCoin, chest.coins * (pattern + 1)}, {chest.booster, 1}};
}

std::string Format(const Hunt& hunt) {
    return ModeText{{hunt.year, hunt.week, hunt.pattern}, hunt.stages}.Format();
}

std::optional<Hunt> Parse(std::string_view text, int catalogueSize) {
    const auto parsed = ModeText::Parse(text, kHeadCount, kStageCount, catalogueSize);
    if (!parsed) return std::nullopt;
    const Hunt hunt{parsed->head[0], parsed->head[1], parsed->head[2], parsed->levels};
    // The pattern indexes kDifficulties unchecked later on, so a number past its last row is
    // turned away here.
    if (hunt.pattern >= kPatternCount) return std::nullopt;
    return hunt;
}

}  // namespace TreasureHuntRules
