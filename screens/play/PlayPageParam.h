#pragma once

struct LevelData;
struct PackageData;

// The parameter of "PlayPage": which level to play, and in which mode. The package and the level must stay
// where they are while the page shows them.
struct PlayPageParam {
    static PlayPageParam ForLevel(int levelNumber);
    // `index` counts the hunt's stages from 0.
    static PlayPageParam ForHuntStage(int levelNumber, int index);
    // The page asks the run for its levels.
    static PlayPageParam ForTimeAttack() { return {.isTimeAttack = true}; }
    static PlayPageParam ForTestPlay(PackageData& package, LevelData& level) {
        return {.isEdit = true, .currentPackage = &package, .currentLevel = &level};
    }

    bool isEdit = false;
    bool isTimeAttack = false;
    PackageData* currentPackage = nullptr;
    LevelData* currentLevel = nullptr;
    bool isTreasureHunt = false;
    int treasureHuntIndex = -1;
};
