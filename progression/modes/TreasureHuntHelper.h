#pragma once

#include <vector>

#include "data/player/ItemInfo.h"
#include "engine/services/Calendar.h"
#include "progression/modes/ModeLevel.h"

struct LevelData;

// The weekly chain of nine levels that the player has passed, with a chest on every third. The week is kept
// in the user record. It turns only at Init, never in the middle of a stage, and only once the clock has
// passed it: a clock set back finds the stored week's hunt as it was, and as this week's when it was set back
// more than four weeks. An `index` counts stages from 0.
class TreasureHuntHelper {
public:
    // Whether the player has come far enough for the mode.
    static bool IsValidLevel();
    // Loads this week's hunt, or draws it, unless the mode is locked.
    static void Init();
    static void SetTreasureHuntLevels();

    static Date GetThisMonday() { return Date::Today().StartOfWeek(); }
    // These three are of the week of the last Init.
    static int GetWeeks();
    static DateTime GetTreasureHuntStartDate();
    static DateTime GetTreasureHuntEndDate();
    // Whether the clock has reached the end of the hunt's week.
    static bool IsOver();

    // Unlocked and, at the last Init, not finished.
    static bool IsShowTreasureHunt();
    // Drawn at the last Init, and not yet announced.
    static bool IsNewTreasureHunt();
    static void ShownNewTreasureHunt();

    static const std::vector<ModeLevel>& GetTreasureHuntLevels();
    static LevelData& GetLevel(int index);
    static int GetDifficultyIndex();
    static int GetDifficulty(int index);
    // Coins, then a booster, for the chest of a stage counted from 1.
    static std::vector<ItemInfo> GetRewardItem(int stageNumber);

    // Sets the stage's state, opens the one after it, and stores both.
    static void SaveTreasureHuntLevelInfo(int index, ModeState state);
    // Does not store.
    static void UpdateTreasureHuntLevels(int index, ModeState state);
    static bool IsClearTreasureHunt();
    // Swaps the stage for an easier level.
    static void ChangeTreasureHuntLevel(int index);
    // For development builds: clears the stages before this one, and opens it.
    static void SaveCheat(int index);
};
