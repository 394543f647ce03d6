/*
 * Tests the boards on which tutorial demos play, with attention to what goes wrong around them. A
 * demo is closed at many moments beside a running level, and must leave that level, its score and
 * the sounds alone. Other tests write a board of their own into the tutorial package, then watch
 * what a script makes of it or check that a board it cannot use is refused.
 */
#include <gmock/gmock.h>

#include <set>

#include "tests/data/support/PlayerWorld.h"
#include "tests/puzzle/support/BoardText.h"
#include "tests/puzzle/support/Level.h"
#include "tests/tutorial/DemoWatcher.h"
#include "tutorial/TutorialInfo.h"
#include "tutorial/demo/DemoScript.h"
#include "tutorial/demo/TutorialPuzzleCtrl.h"

using namespace testing;

namespace {

// Gives that script a board of the test's own.
void WriteBoard(PlayerWorld& world, std::string_view script, std::string_view board,
                std::vector<int> startColors) {
    // A script finds its board by index, so blank levels fill the places before it. For index 3
    // the list gets four levels, and the board goes into the last.
    std::vector<LevelData> levels(DemoScript::Find(script)->tutorialLevel + 1);
    levels.back().bubbles = BoardText::Parse(board);
    levels.back().boardCondition.startColor = std::move(startColors);
    world.WriteLevels("tutorial_package", levels);
}

}  // namespace

// The level is built anew just before the close, out of the very pieces that the demo has popped.
TEST(DemoBoard, ClosedAtAnyMomentItGivesBackOnlyItsOwnPiecesAndDoesNothingMore) {
    const std::string board = "R G B R G B R G B R G / B R G B R G B R G B";
    Level level(board);
    ShipDemoBoards(level.world);
    DemoWatcher watcher(level.world);
    // A copy taken before any demo runs, from which the level is rebuilt each time.
    const LevelData data = level->currentLevel;

    for (const auto& tutorial : TutorialInfo::actionTutorials) {
        if (tutorial.popupType != PopupType::kFull) continue;
        // Sixteen moments, from frame 0 to frame 345, so that the close falls into different
        // stages of a shot.
        for (int frames = 0; frames < 360; frames += 23) {
            SCOPED_TRACE(std::string(tutorial.coroutineName) + " at frame " + std::to_string(frames));
            ASSERT_TRUE(watcher.demo.PlayTutorial(tutorial.coroutineName));
            level.world.Frames(frames);
            level->LoadLevel(data);
            // This has to come after LoadLevel. Pieces that the demo once used may now belong to
            // the level, and the close must not take them back.
            watcher.demo.Destroy();
            ASSERT_EQ(watcher.HeldCount(), 0);

            // Counted after the close, so that any sound from a timer or animation left running
            // shows up during the wait.
            const std::size_t sounds = level.world.audio->played.size();
            level.world.Wait(1.5f);
            ASSERT_EQ(watcher.HeldCount(), 0);
            ASSERT_EQ(level.world.audio->played.size(), sounds);
            ASSERT_EQ(level.Board(), board);
        }
    }
    EXPECT_EQ(level.Score(), 0);
}

TEST(DemoBoard, ABallThatFollowsTheOneBeforeStopsShortOfIt) {
    PlayerWorld world;
    WriteBoard(world, "CoLevel81", "B B B B B B B / B B B B B B", {0, 1});
    // Red and green match nothing on a blue board, so both balls stay. The red one stops at (4,
    // 2), and the green one takes (3, 3), a cell that touches it from below.
    EXPECT_THAT(DemoWatcher(world).Watch("CoLevel81", 1)[0].afterShots,
                ElementsAre(EndsWith("B / . . . . R"), EndsWith("B / . . . . R / . . . G")));
}

TEST(DemoBoard, AWhiteHoleFillsAnyCellBesideABubbleAndNotOnlyTheGaps) {
    PlayerWorld world;
    WriteBoard(world, "CoLevel1041", "B B B B B B B / Whitehole B B B B", {0});
    std::set<std::ptrdiff_t> lowestLines;
    for (const auto& loop : DemoWatcher(world).Watch("CoLevel1041", 20))
        lowestLines.insert(std::ranges::count(loop.afterShots[0], '/'));
    EXPECT_THAT(lowestLines, ElementsAre(2, 3));
}

TEST(DemoBoard, ABoardThatDoesNotFitItsScriptIsLoggedAndNotPlayed) {
    struct Case {
        const char* script;
        const char* board;
        std::vector<int> startColors;
        const char* fault;
    };
    const Case cases[] = {
        {"CoLevel81", "R R R R R R R R", {0, 0}, "(7, 0) is off the demo board"},
        {"CoLevel81", "R / / / / / / / / R", {0, 0}, "(0, 8) is off the demo board"},
        {"CoLevel81", "R Ice:7", {0, 0}, "(1, 0) has a group colour"},
        {"CoLevel81", "R", {0}, "no start colour for shot 2"},
        {"CoLevel81", "R", {0, 99}, "its first shot 2 is the random colour (99)"},
        {"CoLevel81", "Stone2x1", {0, 0}, "without its child"},
        {"CoLevel1721", "R", {0, 0}, "it is missing"},
    };
    for (const Case& test : cases) {
        PlayerWorld world;
        WriteBoard(world, "CoLevel81", test.board, test.startColors);
        DemoWatcher watcher(world);
        EXPECT_FALSE(watcher.demo.PlayTutorial(test.script));
        // Gives a demo that was refused the time to start something late.
        world.Wait(2);
        EXPECT_EQ(watcher.HeldCount(), 0);
        // One and the same message has to name both the package and the fault.
        EXPECT_THAT(world.TakeErrors(),
                    Contains(AllOf(HasSubstr("tutorial_package"), HasSubstr(test.fault))));
    }
}
