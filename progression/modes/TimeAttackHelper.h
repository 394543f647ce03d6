#pragma once

#include <vector>

#include "data/player/ItemInfo.h"
#include "engine/services/Calendar.h"
#include "progression/modes/ModeLevel.h"

struct LevelData;

// The daily challenge: three levels that the player has passed, played back to back on one clock, with a box
// of coins for each. The day is kept in the user record. It turns only at Init, never in the middle of a run,
// and only once the clock has passed it: a clock set back finds the stored day as it was, and as today's when
// it was set back more than four weeks.
class TimeAttackHelper {
public:
    static constexpr int kTotalAttempts = 3;

    // Whether the player has come far enough for the mode.
    static bool IsValidLevel();
    // Loads today's run, or draws it. Does nothing while the mode is locked. A day that is over pays the
    // boxes that its runs earned and that were not opened.
    static void Init();
    static void SetTimeAttackLevels();

    static const std::vector<ModeLevel>& GetTimeAttackLevels();
    static LevelData& GetLevel(int index);
    static int GetDifficultyIndex();
    // The midnight that ends the day of the run, and whether the clock has reached it.
    static DateTime GetEndDate();
    static bool IsOver();
    // In seconds, for the whole run.
    static float GetGivenTime();

    static int GetAttempts();
    static int GetAttemptsLeft();
    // Counts one more.
    static void SetAttempts();

    // Ready when the level is cleared, Done when its box is opened. An opened box stays open.
    static void SaveTimeAttackLevelInfo(int index, ModeState state);
    // Whether all three boxes have been opened.
    static bool IsClearTimeAttack();
    static ItemInfo GetRewardItem(int boxIndex);
    // The boxes that the end of their day paid since the last call, in the order paid, for the page to show
    // them opening.
    static std::vector<int> TakePaidBoxes();
};
