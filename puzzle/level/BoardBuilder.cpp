/*
 * Turns a level's records into bubbles on the grid. It works on a copy of the records, so the
 * swaps for coins or items never reach the level itself, and a new build draws them afresh. All
 * swaps are done before the first bubble is created. If both modes are set, the treasure hunt
 * wins.
 */
#include "puzzle/level/BoardBuilder.h"

#include "board/grid/BubbleGrid.h"
#include "board/kinds/ColorDraws.h"
#include "engine/core/Random.h"
#include "puzzle/PuzzleState.h"

namespace {

using Records = std::vector<BubbleData>;

constexpr int kFirstStageCoins = 4;
// Each whole block of records has one item, away from the block's ends.
constexpr int kItemBlock = 50;
constexpr int kItemMargin = 10;
constexpr int kItemTries = 50;
constexpr BubbleType kItems[] = {BubbleType::ItemBomb, BubbleType::ItemRainbow, BubbleType::ItemLineBurster,
                                 BubbleType::ItemFirecracker};

void HideCoins(Records& records, int coins, Random& random) {
    const int count = static_cast<int>(records.size());
    // There are as many tries as records, so the loop ends even on a level with few plain bubbles,
    // which may then get fewer coins than asked for.
    for (int tries = 0; tries < count && coins > 0; ++tries) {
        BubbleData& record = records[random.Range(0, count)];
        if (record.t != BubbleType::Normal) continue;
        record.t = BubbleType::Coin;
        --coins;
    }
}

void HideItems(Records& records, Random& random) {
    // A last block that is not whole gets no item: of 120 records, those from 100 on are left
    // alone.
    for (int first = 0; first + kItemBlock <= std::ssize(records); first += kItemBlock) {
        for (int tries = 0; tries < kItemTries; ++tries) {
            // The first block draws from 10 up to 40, the second from 60 up to 90.
            BubbleData& record = records[random.Range(first + kItemMargin, first + kItemBlock - kItemMargin)];
            if (record.t != BubbleType::Normal) continue;
            record.t = random.Pick(kItems);
            break;
        }
    }
}

// Against the clock there are no moves to win or lose.
void RemoveSigns(Records& records) {
    for (BubbleData& record : records)
        if (record.t == BubbleType::Plus || record.t == BubbleType::Minus) record.t = BubbleType::Normal;
}

}  // namespace

void GenerateBoard(BubbleGrid& grid, const PuzzleSettings& settings) {
    Random& random = Random::Game();
    const std::vector<int>& colors = settings.currentLevel.boardCondition.color;
    const std::vector<int> groupColors = DrawGroupColors(colors, random);

    Records records = settings.currentLevel.bubbles;
    if (settings.isTreasureHunt) {
        // The coins grow with the index: 4 at index 0, 7 at index 3.
        HideCoins(records, kFirstStageCoins + settings.treasureHuntLevelIndex, random);
    } else if (settings.isTimeAttack) {
        // Items go first, so that none takes the place of a sign that is about to turn plain.
        HideItems(records, random);
        RemoveSigns(records);
    }

    grid.Init();
    grid.levelNumber = settings.currentLevel.levelNumber;
    for (const BubbleData& record : records) grid.Create(record, colors, groupColors);
    grid.SetBigBubbles();
}
