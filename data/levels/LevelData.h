#pragma once

#include <vector>

#include "data/levels/BoardCondition.h"
#include "data/levels/BubbleData.h"

// One level: its starting board and rules as the level file gives them, and the player's progress on it.
// Progress is not held here but looked up by `levelNumber`, so a copy of a level shares it.
struct LevelData {
    static constexpr int kMaxStars = 3;

    int levelNumber = 0;  // From 1, over all packages; 0 for a level made in the editor.
    int num = 0;          // Position within the package, from 0.
    std::vector<BubbleData> bubbles;
    BoardCondition boardCondition;

    // False until the package's file has been read, and afterwards if the level was refused.
    bool HasBoard() const { return !bubbles.empty(); }

    // In legacy storage the three numbers only ever rise; in the save files a write overwrites.
    int StarCount() const;
    void SetStarCount(int stars);
    int BestScore() const;
    void SetBestScore(int score);
    int FailCount() const;
    void SetFailCount(int count);
    bool IsGainReward() const;
    void SetIsGainReward(bool isTaken);
    bool IsCleared() const { return StarCount() > 0; }

    void Describe(Brindle::JsonMembers& members) {
        members("levelNumber", levelNumber)("num", num)("bubbles", bubbles)("boardCondition", boardCondition);
    }
};
