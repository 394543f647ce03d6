/*
 * Answers progress questions for quests and achievements from the levels in AppState, keeping no
 * state itself.
 */
#include "progression/goals/LevelProgress.h"

#include "data/AppState.h"
#include "data/levels/LevelData.h"

int LevelProgress::ClearedCount() {
    const LevelData& level = AppState::GetLastOpenedLevel();
    // Standing on level 12 uncleared gives 11; once 12 is cleared with none opened after it, 12.
    return level.IsCleared() ? level.levelNumber : level.levelNumber - 1;
}

bool LevelProgress::IsCleared(int levelNumber) {
    const LevelData* level = AppState::GetLevel(levelNumber);
    return level && level->IsCleared();
}

// A range with `first` above `last` sums to 0.
int LevelProgress::StarSum(int first, int last) {
    int sum = 0;
    for (int number = first; number <= last; ++number)
        if (const LevelData* level = AppState::GetLevel(number)) sum += level->StarCount();
    return sum;
}
