/*
 * Writes one row of bubbles, a goal and a few moves straight into the loaded levels that have
 * neither a board nor a tutorial, so it has to be called again after every start.
 */
#include "tools/trials/ShortLevels.h"

#include "data/AppState.h"
#include "data/levels/LevelData.h"
#include "data/levels/LevelGrid.h"
#include "data/levels/PackageData.h"
#include "tutorial/TutorialInfo.h"

void UseShortLevels() {
    constexpr int kMostMoves = 7;
    constexpr int kHardEvery = 3;
    for (LevelData* level : AppState::Get().levels) {
        const int number = level->levelNumber;
        // A tutorial points at cells of the real board.
        if (level->HasBoard() || TutorialInfo::GetTutorial(number, 0)) continue;
        level->num = (number - 1) % PackageData::kLevelCount;
        for (int x = 0; x < LevelGrid::kColumns; ++x) level->bubbles.push_back({.x = x});
        // Moves run from 1 to 7 with the level's number: level 7 gets 1 and level 13 gets 7. Every
        // third level also gets a second colour.
        level->boardCondition = {
            .color = {0}, .starScore = {100, 1000, 5000}, .moveCount = 1 + number % kMostMoves};
        if (number % kHardEvery != 0) continue;
        level->boardCondition.color.push_back(1);
        level->bubbles.front().c = 1;
    }
}
