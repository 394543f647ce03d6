#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/levels/LevelData.h"

// Twenty levels that share a level file. The level records exist from start-up and stay where they are;
// their boards are read when one is first needed.
struct PackageData {
    static constexpr int kLevelCount = 20;

    std::string key;
    std::string name;
    std::string levels;  // The level file's name, without folder and ending.
    int index = 0;
    std::vector<LevelData> Levels;  // Not part of any file.

    // Makes the twenty numbered records, unless there are some.
    void InitLevelDatas();
    // Reads the boards; only the first package has a file for each data set. Answers false, and logs why,
    // when the file or a level in it is refused. A refused level has no board; the others can be played. A
    // file that does not hold twenty levels is refused whole.
    bool LoadLevels(std::string_view dataSet);
    // The path of the level file that LoadLevels reads.
    std::string LevelFilePath(std::string_view dataSet) const;

    int TotalStarCount() const;
    int MaxStarCount() const;
    // The first level that is not cleared; null when all are.
    LevelData* CurrentLevel();
    bool IsCleared() const { return !Levels.empty() && Levels.back().IsCleared(); }

    void Describe(Brindle::JsonMembers& members) {
        members("key", key)("name", name)("levels", levels)("index", index);
    }
};
