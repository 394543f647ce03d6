#pragma once

#include "data/player/ItemInfo.h"
#include "progression/modes/ModeLevel.h"

struct Date;
class LevelPool;
class Random;

// A week's treasure hunt as plain data: how it is drawn, what its chests hold and how it is stored.
namespace TreasureHuntRules {

constexpr int kStageCount = 9;
constexpr int kStagesPerChest = 3;

struct Hunt {
    int year = 0;  // Of the week's Monday.
    int week = 0;
    int pattern = 0;
    std::vector<ModeLevel> stages;

    Date GetMonday() const;
    // Moves the hunt to the week of that Monday, its stages as they stand.
    void SetMonday(Date monday);
    bool operator==(const Hunt&) const = default;
};

int GetRandomDifficultyIndex(int lastOpenedLevel, Random& random);
// The class that a pattern gives to a stage, counted from 0.
int Difficulty(int pattern, int index);
Hunt NewHunt(Date monday, const LevelPool& pool, Random& random);
// Puts a level one class easier in that stage's place, open.
void SwapStage(Hunt& hunt, int index, const LevelPool& pool, Random& random);
// Coins, then a booster. The stage is counted from 1.
std::vector<ItemInfo> ChestOf(int pattern, int stageNumber);

std::string Format(const Hunt& hunt);
// Nothing for a text that is malformed or names a level outside the catalogue.
std::optional<Hunt> Parse(std::string_view text, int catalogueSize);

}  // namespace TreasureHuntRules
