/*
 * Judges the bot by the outcome of its first shot on small boards, and its view of a board by
 * comparing what cells are worth. Luck is allowed for: twenty seeds play each board and fifteen
 * good shots are enough.
 */
#include <gtest/gtest.h>

#include "tests/puzzle/support/Level.h"
#include "tools/bot/BoardView.h"
#include "tools/bot/Bot.h"

namespace {

constexpr int kRed = 0;
constexpr int kGreen = 1;
constexpr int kBlue = 2;

// How many of twenty bots leave no more than `mostLeft` pieces with their first shot.
int GoodShots(std::string_view board, std::vector<int> balls, int mostLeft) {
    int good = 0;
    for (int seed = 0; seed < 20; ++seed) {
        Level level(board, {.startColors = balls});
        Bot bot(level.puzzle, seed);
        level.WaitUntil([&] {
            // The bot steps only until its shot counts as a move, so it never fires a second one.
            // A cleared board also ends the wait.
            if (level->MoveCount() == 0) bot.Step();
            return level->MoveCount() == 1 && (level->IsTurnOver() || level->IsClear());
        });
        good += level->Grid().GetRemainCount() <= mostLeft;
    }
    return good;
}

TEST(Bot, FindsTheShotThatTakesMost) {
    const struct {
        const char* shot;
        const char* board;
        std::vector<int> balls;
        // In the first case three reds pop and the eight pieces under them fall, so 20 - 11 = 9
        // are left.
        int mostLeft;
    } cases[] = {
        {"a small group that drops a mass, not a larger one",
         "G G R R G G G R R R G / . . R . . . . . . . / G G G . . . . . . . . / B B . . . . . . . . / B B G",
         {kRed, kRed},
         9},
        {"with the other ball", "G G G G R R R G G G G / . . . . R R . . . .", {kBlue, kRed}, 8},
        {"off a wall, round a shield",
         "G G R R R R R R R G G / . . . . G G / . . . . . G / . . . . G G / . . . . . G / . . . . G G / "
         ". . . Metal Metal Metal Metal Metal / . . Metal Metal Metal Metal Metal Metal",
         {kRed, kRed},
         4},
        {"at a sun, with a ball that matches nothing",
         "G G G G G G G G G G G / . . . . G Sun G",
         {kRed, kRed},
         10},
    };
    for (const auto& test : cases)
        EXPECT_GE(GoodShots(test.board, test.balls, test.mostLeft), 15) << test.shot;
}

TEST(Bot, DoesNotSeeThroughACover) {
    const auto worthOf = [](std::string_view board) {
        Level level(board);
        // The cell {0, 1} touches the first two bubbles of the top line, so a green ball there
        // would complete a group of three.
        return BoardView(level->Grid()).Worth({0, 1}, {.c = kGreen});
    };
    EXPECT_EQ(worthOf("Cloud:G Cloud:G R"), worthOf("Cloud:B Cloud:B R"));
    EXPECT_GT(worthOf("G G R"), worthOf("Cloud:G Cloud:G R"));
}

}  // namespace
