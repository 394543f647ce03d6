/*
 * Watches the shipped tutorial scripts play and compares the board, written as text, with what
 * each tutorial teaches. Scripts with a fixed outcome are held against a table of boards, one for
 * the start and one after each shot. Those that draw at random are watched for more loops and
 * checked by patterns, counts or proportions instead. The fixture ships the demo boards into a
 * test world, and its watcher returns the boards of each loop.
 */
#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "tests/tutorial/DemoWatcher.h"
#include "tutorial/TutorialInfo.h"
#include "tutorial/demo/TutorialPuzzleCtrl.h"

// Every script shows, on every loop, what its tutorial says.

using namespace testing;

namespace {

constexpr int kLoops = 4;

class DemoScripts : public Test {
protected:
    DemoScripts() { ShipDemoBoards(world); }

    std::vector<DemoWatcher::Loop> WatchLevel(int level, int loops = kLoops) {
        // The level must have a tutorial, as the result is used without a check.
        return watcher.Watch(TutorialInfo::GetTutorial(level, 0)->coroutineName, loops);
    }

    TestWorld world;
    // Built from world, so it has to be declared after it. It is then also destroyed first.
    DemoWatcher watcher{world};
};

// Counts matches that do not overlap. The empty braces stand for the iterator that marks the end.
int CountOf(const std::string& pattern, const std::string& board) {
    const std::regex expression(pattern);
    return static_cast<int>(std::distance(std::sregex_iterator(board.begin(), board.end(), expression), {}));
}

// A piece is any run of characters other than spaces, dots and slashes, so "Y . Ice:R / B" holds
// three. A plus sign, which marks a cell covered by a larger piece, is counted too.
int PieceCount(const std::string& board) {
    return CountOf("[^ ./]+", board);
}

// What a tutorial must show, as boards[0] for the start and boards[i + 1] for the board after shot
// i. Only the end of the text is compared, so lines higher up may hold anything, but nothing may
// hang below the lines given.
struct Promise {
    int level;
    const char* what;
    // The last lines of the board: at the start, and after each shot.
    std::vector<std::string> boards;
};

// clang-format off
const Promise kPromises[] = {
    {1, "the aimed ball pops its colour", {
        "B B R R P P / G G R R R G G / G . . . . G",
        "B B . . P P / G G . . . G G / G . . . . G"}},
    {4, "the ball gets round the greens, which fall with the reds gone", {
        "B B R R R P P / B R R R R P / . . . G G / . G G G",
        "B B . . . P P / B . . . . P"}},
    {6, "the rocket cuts through, and all that hung there drops", {
        "B B B R B B B / . . R R / G G P Y P G G / G P Y Y P G",
        "B B B . B B B"}},
    {7, "the sun takes its ring", {
        "B Y Y P R R / G G Y R Sun Y G / . . . . P",
        "B Y Y . . R / G G Y . . . G"}},
    {9, "the bomb takes two rings", {
        "B B Y R Y B B / B G P P G B / R R Y . Y R R / G P . . P G",
        "B B . . . B B / B . . . . B / R . . . . . R / G . . . . G"}},
    {10, "metal outlasts a match but not a bomb", {
        "Y R R Metal Metal Metal Y",
        "Y . . Metal Metal Metal Y",
        "Y . . . . . Y"}},
    {17, "the line goes from wall to wall", {
        "B G G G G B / R P Y . Y P R / R P . . P R",
        "B G G G G B"}},
    {20, "the rainbow pops four colours", {
        "P R R P B B P / P R R B B P / P G G . Y Y P",
        "P . . P . . P / P . . . . P / P . . . . . P"}},
    {31, "the whites turn red", {
        "G w R R w G / G G w . w G G",
        "G R . . R G / G G R . R G G"}},
    {61, "the ball bursts on the spikes, and a bomb takes them", {
        "P P Spike Spike Spike P P",
        "P P Spike Spike Spike P P",
        "P P . . . . P"}},
    {81, "ice takes two matches", {
        "Y Y B Ice:R Ice:R B B / . . R . R",
        "Y Y B R R B B",
        "Y Y B . . B B"}},
    {190, "a hit clears clouds, and so does a match", {
        "Cloud:G Cloud:P Cloud:G P G G / Cloud:Y R R Cloud:B Cloud:Y P P",
        "Cloud:G Cloud:P Cloud:G P G G / Cloud:Y R R B Y P P / . . . G",
        "G P G P G G / Y . . B Y P P / . . . G"}},
    {261, "a duo takes both its colours", {
        "Y Y P RG RG Y Y / . . G . R",
        "Y Y P G G Y Y / . . G",
        "Y Y P . . Y Y"}},
    {361, "locks take turns, and only open ones match", {
        "Unlock:P G / Y Y Lock:R Lock:R B Y Y",
        "Lock:P G / Y Y Unlock:R Unlock:R B Y Y / . . R",
        "Unlock:P G / Y Y . . B Y Y"}},
    {441, "the stone takes two shots", {
        "R R Y Stone:1 Y R R",
        "R R Y Stone:0 Y R R",
        "R R Y . Y R R"}},
    {521, "the chain lets go of what it held", {
        ". Y G . . B / . R Chain:R G . P P / . . Y",
        ". . . . . B / . . . . . P P"}},
    {601, "the shuriken bursts the ball only while it is on", {
        "Y ShurikenEnable Y R R",
        "Y ShurikenDisable Y R R",
        "Y ShurikenEnable Y R R / . . . B"}},
    {681, "the plus pops", {"Y Y R Plus:R R B B", "Y Y . . . B B"}},
    {761, "the minus pops", {"Y Y R Minus:R R B B", "Y Y . . . B B"}},
    {1441, "the ring turns clockwise, the ball with it", {
        ". . R G / . . P Spinner:R Y / . . S",
        ". . P R / . . S Spinner:R G / . . B Y"}},
    {1501, "the big stone takes two shots", {
        "G G + Stone3x3:1 + G / R R Y + + P P",
        "G G + Stone3x3:0 + G / R R Y + + P P",
        "G G . . . G / R R Y . . P P"}},
    {1561, "iron outlasts a match but not a bomb", {
        "G G Iron2x2 + G G / Y R R + P P Y",
        "G G Iron2x2 + G G / Y . . + P P Y",
        "G G . . . G / Y . . . . . Y"}},
    {1721, "the octopus inks its ring, and a match wipes some off", {
        "G G R R P G / Y Y B . OctopusBalloon P G / . . . . Y",
        "G G R Ink:R Ink:P G / Y Y B . . Ink:P G / . . . . Ink:Y",
        "G G . . P G / Y Y B . . Ink:P G / . . . . Ink:Y"}},
};
// clang-format on

}  // namespace

TEST_F(DemoScripts, KeepTheirPromises) {
    for (const Promise& promise : kPromises) {
        SCOPED_TRACE(promise.what);
        for (const auto& [start, afterShots] : WatchLevel(promise.level)) {
            // Has to stop the test when it fails, since the loop below indexes boards by the
            // number of shots. Two shots need three boards.
            ASSERT_EQ(afterShots.size() + 1, promise.boards.size());
            EXPECT_THAT(start, EndsWith(promise.boards[0]));
            for (std::size_t i = 0; i < afterShots.size(); ++i)
                EXPECT_THAT(afterShots[i], EndsWith(promise.boards[i + 1]));
        }
    }
}

TEST_F(DemoScripts, TheBankShotTouchesTheLeftWallInSilence) {
    ASSERT_TRUE(watcher.demo.PlayTutorial("CoLevel4"));
    // Looked up after the demo has started, and kept by reference so that each frame reads the
    // ball's current position.
    const Object& ball = *watcher.demo.Owner().Find("shooter");
    float leftmost = 0;
    for (int frame = 0; frame < 200; ++frame) {
        world.Frames();
        leftmost = std::min(leftmost, ball.LocalPosition().x);
    }
    // The wall is at -3 for the ball's centre. A ball that turns too early or goes past it misses
    // the narrow tolerance.
    EXPECT_NEAR(leftmost, -3, 0.001);
    for (const auto& sound : world.audio->played) EXPECT_THAT(sound.clip, Not(EndsWith("bubble_bounce")));
}

// The rest draw at random, so they are watched for longer.
constexpr int kRandomLoops = 12;

TEST_F(DemoScripts, TheWaterBalloonPaintsTwoRingsOneColour) {
    std::set<std::string> outcomes;
    for (const auto& loop : WatchLevel(156, kRandomLoops)) {
        // The group catches whatever colour was drawn, and each \1 demands the same one again in
        // both rings and in the ball itself. The dot in the third line is where the balloon was.
        // For green the first line reads "B B G G G P P". The anchors make this the whole board
        // and not just its end.
        EXPECT_EQ(CountOf(R"(^B B (\w) \1 \1 P P / B \1 \1 \1 \1 P / G \1 \1 \. \1 \1 G / \. \. \1$)",
                          loop.afterShots[0]),
                  1)
            << loop.afterShots[0];
        outcomes.insert(loop.afterShots[0]);
    }
    // Twelve loops that all gave the same colour would mean that nothing is drawn.
    EXPECT_GT(outcomes.size(), 1u);
}

TEST_F(DemoScripts, ShiningBubblesChangeColour) {
    // Keeps just the colour letters of the shining bubbles, in board order, because format_no_copy
    // drops all text between the matches. "Shining:R Y Shining:B" becomes "RB".
    const auto shiningOf = [](const std::string& board) {
        return std::regex_replace(board, std::regex(R"(Shining:(\w))"), "$1",
                                  std::regex_constants::format_no_copy);
    };
    // One in five draws the colour that it had.
    int changed = 0;
    int kept = 0;
    for (const auto& loop : WatchLevel(211, kRandomLoops)) {
        const std::string before = shiningOf(loop.start);
        const std::string after = shiningOf(loop.afterShots[0]);
        // The letters are compared by position, so a shining bubble lost on the way has to stop
        // the test here.
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < before.size(); ++i) ++(after[i] == before[i] ? kept : changed);
    }
    // Four changes for each bubble that keeps its colour are expected. Asking for more than two
    // leaves room for chance in a small sample.
    EXPECT_GT(changed, 2 * kept);
}

// One piece more is the ball, which has to stay on the board, and the other comes from the hole.
TEST_F(DemoScripts, TheWhiteHoleAddsABubbleBesidesTheBall) {
    for (const auto& loop : WatchLevel(1041, kRandomLoops))
        EXPECT_EQ(PieceCount(loop.afterShots[0]), PieceCount(loop.start) + 2);
}

TEST_F(DemoScripts, TheSecondWhiteHoleSpraysTwoDustsOnTheSecondMove) {
    for (const auto& loop : WatchLevel(1621, kRandomLoops)) {
        EXPECT_EQ(CountOf("SpaceDust", loop.afterShots[0]), 0);
        // Both shots are checked, since dust that came one move early would otherwise pass
        // unnoticed.
        EXPECT_EQ(CountOf("SpaceDust", loop.afterShots[1]), 2);
    }
}

// The direction changes from loop to loop, so the test asks for no particular board. The
// firecracker must be gone, and the board must end at least three pieces short of its start, with
// the ball counted if it stays.
TEST_F(DemoScripts, TheRotationFirecrackerClearsALineWhicheverWayItPoints) {
    for (const auto& loop : watcher.Watch("CoRotationFirecracker", kRandomLoops)) {
        EXPECT_THAT(loop.afterShots[0], Not(HasSubstr("Firecracker")));
        EXPECT_LE(PieceCount(loop.afterShots[0]), PieceCount(loop.start) - 3);
    }
}

// The honey grows from two pieces to three over the second shot, and the third shot hits it. How
// many pieces that hit takes is left open, as long as fewer than three remain.
TEST_F(DemoScripts, HoneySpreadsUntilItIsHit) {
    for (const auto& loop : watcher.Watch("CoPropagateHoney", kRandomLoops)) {
        EXPECT_EQ(CountOf("Honey", loop.afterShots[0]), 2);
        EXPECT_EQ(CountOf("Honey", loop.afterShots[1]), 3);
        EXPECT_LT(CountOf("Honey", loop.afterShots[2]), 3);
    }
}
