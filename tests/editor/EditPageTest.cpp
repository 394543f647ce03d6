/*
 * Drives the editor's page in a small test world, by action words, by calls on its form and by fed
 * mouse and key input. The fixture writes two packages and enters the page on the first; tests
 * then compare the files on disk, what the page shows and the errors it gave. Errors arrive in two
 * ways, thrown out of Actions::Run or put in the world's log, and Act turns both into one kind of
 * list, which is empty on success.
 */
#include "editor/EditPage.h"

#include <gmock/gmock.h>

#include "editor/Actions.h"
#include "editor/levels/PackageFile.h"
#include "editor/painting/Palette.h"
#include "engine/input/Input.h"
#include "engine/motion/Routine.h"
#include "platform/system/Folders.h"
#include "tests/editor/support/DesignFolder.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestWorld.h"

namespace {

using Brindle::Point;
using testing::ElementsAre;
using testing::HasSubstr;

// The page on the package "one", whose levels have 1, 2 and 3 moves.
class EditPageTest : public testing::Test {
protected:
    EditPageTest() {
        design.WritePackage("one", {LevelWithMoves(1), LevelWithMoves(2), LevelWithMoves(3)});
        design.WritePackage("two", {LevelWithMoves(7), LevelWithMoves(8)});
        conditions.packageName = "one";
        page.OnWillEnter({});
    }

    std::vector<int> MovesInFile(const std::string& package = "one") {
        std::vector<int> moves;
        for (const LevelData& level : design.ReadPackage(package)) {
            EXPECT_EQ(level.num, std::ssize(moves));
            moves.push_back(level.boardCondition.moveCount);
        }
        return moves;
    }

    // The errors that it gives.
    std::vector<std::string> Act(const std::vector<std::string>& words, const std::string& package = "one") {
        try {
            Actions::Run(page, package, words);
        } catch (const std::runtime_error& error) {
            // A thrown error is returned alone, and anything logged before it stays in the log.
            return {error.what()};
        }
        return world.TakeErrors();
    }

    void Choose(std::string_view name) {
        // The name has to be one of the palette's, as the entry found is used without a test for
        // the end.
        page.OnClickPalette(*std::ranges::find(PaletteButtons(), name, &PaletteButton::name));
    }

    // Holds the button, and the key, for a few frames.
    void Click(Point cell, MouseButton button = MouseButton::Left, char key = 'x') {
        // The pointer is in place before the button goes down, so the press falls on this cell and
        // not on the last one.
        Input::Get().FeedPointer(board.CellToScreen(cell));
        for (const bool isDown : {true, false}) {
            Input::Get().FeedKey(static_cast<Key>(key), isDown);
            Input::Get().FeedButton(button, isDown);
            world.Frames(3);
        }
    }

    void Hold(Key key, int frames) {
        Input::Get().FeedKey(key, true);
        world.Frames(frames);
        Input::Get().FeedKey(key, false);
        // One more frame lets the page see the release.
        world.Frames();
    }

    DesignFolder design;
    TestWorld world{{.screen = {.size = {1440, 900}}}};
    // Members are made in this order: the page takes the project from design, and the two
    // references below are taken from the page.
    EditPage& page = Object::Create("EditPage").Add<EditPage>(design.project);
    EditLevelConditions& conditions = *page.conditions;
    EditCtrl& board = *page.editCtrl;
};

TEST_F(EditPageTest, ActionsRearrangeTheFileAndShowTheLevelConcerned) {
    // Each step works on the file that the last one left. Indices in the words count from 0,
    // except for LoadLevel, and the level shown counts from 1. So "Add 1" puts a blank level of 60
    // moves second, shown as 2, and "CopyLevel two 1 2" puts the 8 moves of the other package's
    // second level in third place.
    const struct {
        std::vector<std::string> words;
        std::vector<int> moves;
        int shown;
    } steps[] = {
        {{"LoadLevel", "2"}, {1, 2, 3}, 2},
        {{"ChangeLevel", "0", "2"}, {3, 2, 1}, 1},
        {{"New"}, {3, 2, 1, 60}, 4},
        {{"Add", "1"}, {3, 60, 2, 1, 60}, 2},
        {{"DeleteLevel", "4"}, {3, 60, 2, 1}, 4},
        {{"CopyLevel", "two", "1", "2"}, {3, 60, 8, 1}, 3},
        {{"SaveLevel", "0"}, {3, 60, 8, 1}, 1},
    };
    for (const auto& [words, moves, shown] : steps) {
        SCOPED_TRACE(words[0]);
        EXPECT_THAT(Act(words), ElementsAre());
        EXPECT_EQ(MovesInFile(), moves);
        EXPECT_EQ(conditions.levelIndex, shown);
        EXPECT_EQ(conditions.move, moves[shown - 1]);
    }
    EXPECT_THAT(MovesInFile("two"), ElementsAre(7, 8));
}

TEST_F(EditPageTest, ANewPackageStartsWithOneBlankLevel) {
    page.OpenPackage("fresh");
    conditions.New();
    EXPECT_EQ(design.Read("Levels/Packages/fresh_package.txt"),
              R"({"array":[{"levelNumber":0,"num":0,"bubbles":[],"boardCondition":{"color":[0,1,2,3],)"
              R"("startColor":[],"starScore":[0,0,0],"moveCount":60}}]})");
    design.WritePackage("one10", {});
    design.WritePackage("one9", {});
    // The number at the end is compared as a number; as text, one10 would come before one9.
    EXPECT_THAT(PackageFile::Names(design.project), ElementsAre("fresh", "one", "one9", "one10", "two"));
}

TEST_F(EditPageTest, SavingFillsInTheStarScoresThatAreZero) {
    page.OnClickClear();
    for (const int line : {1, 3, 5, 7, 9}) Click({0, line}, MouseButton::Left, 'q');
    conditions.move = 30;
    conditions.starScore = {0, 0, 0};
    EXPECT_TRUE(page.HasUnsavedChanges());
    conditions.SaveLevel(0);
    EXPECT_FALSE(page.HasUnsavedChanges());
    EXPECT_THAT(conditions.starScore, ElementsAre(500, 5100, 6630));

    conditions.starScore = {1, 4000, 0};
    conditions.SaveLevel(0);
    // The first score, 1, gives way to 500 although it is not zero; 4000 is kept, and the 0 gets
    // the same 6630 as before.
    EXPECT_THAT(design.ReadPackage("one")[0].boardCondition.starScore, ElementsAre(500, 4000, 6630));
}

TEST_F(EditPageTest, BadInputIsNamedAndChangesNoFile) {
    design.Write("Levels/Packages/torn_package.txt", "{\"array\":\n[{]}");
    // Row 1 has ten places, 0 to 9, so column 10 is one too far; (0, 0) is good and goes unnamed.
    design.WritePackage("off", {{.bubbles = {{10, 1}, {0, 0}}}});
    design.WritePackage("short", {{.boardCondition = {.starScore = {1, 2}}}});
    design.WritePackage("odd", {{.bubbles = {{0, 0}, {1, 0, 0, BubbleType{300}}}}});
    LevelData unlit = LevelWithMoves(20);
    unlit.boardCondition.color = {0, 3};
    // The first two shots, 3 and 0, are among the level's colours; the third, 4, is not, so the
    // message names shot 3.
    unlit.boardCondition.startColor = {3, 0, 4};
    design.WritePackage("unplayable", {LevelWithMoves(0), LevelWithMoves(-5), unlit});
    const struct {
        std::vector<std::string> words;
        const char* package;
        const char* message;
    } cases[] = {
        {{"LoadLevel", "0"}, "one", "one_package.txt: levels count from 1"},
        {{"LoadLevel", "4"}, "one", "one_package.txt: there is no level 4"},
        {{"SaveLevel", "3"}, "one", "there is no level 4"},
        {{"Add", "4"}, "one", "there is no level 5"},
        {{"DeleteLevel", "-1"}, "one", "(index -1)"},
        {{"ChangeLevel", "0", "3"}, "one", "there is no level 4"},
        {{"CopyLevel", "two", "2", "0"}, "one", "two_package.txt: there is no level 3"},
        {{"CopyLevel", "two", "0", "3"}, "one", "one_package.txt: there is no level 4"},
        {{"CopyLevel", "../Packages/two", "0", "0"}, "one", "not a plain file name"},
        {{"New"}, "../outside", "not a plain file name"},
        {{"MakeUserItem", "x/../../y"}, "one", "not a plain file name"},
        {{"New"}, "torn", "torn_package.txt: parse error at line 2"},
        {{"SaveLevel", "0"}, "off", "off_package.txt, level 1: the bubble at (10, 1) is off the grid"},
        {{"SaveLevel", "0"}, "odd", "level 1: the bubble at (1, 0) has the unknown kind 300"},
        {{"SaveLevel", "0"}, "short", "three star scores"},
        {{"LoadLevel", "1"}, "unplayable", "unplayable_package.txt, level 1: it has 0 moves"},
        {{"SaveLevel", "1"}, "unplayable", "unplayable_package.txt, level 2: it has -5 moves"},
        {{"SaveLevel", "2"},
         "unplayable",
         "level 3: its first shot 3 is pink (4), which is not one of its colours"},
        {{"RandomGenerator", "TRI"}, "one", "pattern_tri_package.txt: the file is missing"},
        {{"Add", "first"}, "one", "\"first\" is not a level index"},
        {{"Add"}, "one", "Add takes INDEX"},
        {{"Fly"}, "one", "no action \"Fly\""},
    };
    // Taken once, when the bad packages are already written, since no case may change a file.
    const auto before = design.Snapshot();
    for (const auto& [words, package, message] : cases) {
        EXPECT_THAT(Act(words, package), ElementsAre(HasSubstr(message)));
        EXPECT_EQ(design.Snapshot(), before) << message;
    }
}

TEST_F(EditPageTest, RulesThatNoPlayCanKeepAreNotSavedAndStayToBeMended) {
    const struct {
        int moves;
        std::vector<int> firstShots;
        const char* fault;
    } cases[] = {
        {0, {}, "it has 0 moves"},
        {-5, {}, "it has -5 moves"},
        {1, {0, 1}, "its first shot 2 is green (1), which is not one of its colours"},
    };
    const auto before = design.Snapshot();
    for (const auto& [moves, firstShots, fault] : cases) {
        conditions.move = moves;
        conditions.fixedBubble = firstShots;
        conditions.SaveLevel(0);
        EXPECT_THAT(
            world.TakeErrors(),
            ElementsAre(HasSubstr(std::string("one_package.txt: level 1 is not saved, since ") + fault)));
        EXPECT_EQ(design.Snapshot(), before) << fault;
        EXPECT_EQ(std::tie(conditions.move, conditions.fixedBubble), std::tie(moves, firstShots));
    }
}

TEST_F(EditPageTest, AFailedWriteLosesNeitherThePackageNorTheBoard) {
    Click({3, 0});
    {
        // The limit ends with this block. Both writes inside it are too long and fail, with one
        // error each.
        const FileSizeLimit full(16);
        conditions.SaveLevel(0);
        conditions.New();
    }
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("Cannot write"), HasSubstr("Cannot write")));
    // The failed writes have not cut the old file short, and New has added no level to it.
    EXPECT_THAT(MovesInFile(), ElementsAre(1, 2, 3));
    EXPECT_EQ(board.GetBubbles().size(), 2u);
}

TEST_F(EditPageTest, AShippedPackageIsWrittenBackWithTheSameBoards) {
    const auto shipped = PackageFile({.levelFolder = Folders::Assets() + "/Data"}, "episode90").GetLevels();
    ASSERT_EQ(shipped.size(), 20u);
    design.WritePackage("copy", shipped);
    for (int i = 0; i < 20; ++i) EXPECT_THAT(Act({"SaveLevel", std::to_string(i)}, "copy"), ElementsAre());

    const auto written = design.ReadPackage("copy");
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(written.at(i).bubbles, shipped[i].bubbles) << i;
        EXPECT_EQ(written.at(i).boardCondition, shipped[i].boardCondition) << i;
    }
}

TEST_F(EditPageTest, TheMousePaintsThePalettesChoiceWhereverTheBoardHasBeenMoved) {
    Hold(Key::Left, 9);
    EXPECT_FLOAT_EQ(board.Board().Scale().x, 0.5f);
    Hold(Key::Down, 4);
    // Four frames move the board by 4, so the clicks below reach their cells only if the scale and
    // the move are both counted in.
    EXPECT_FLOAT_EQ(board.Board().LocalPosition().y, 4);

    Choose("OnClickGreen");
    Choose("OnClickLock");
    // Green gives the code 1 and Lock gives the kind, so the two choices add up in one bubble.
    Click({2, 30});
    Choose("OnClickBomb");
    Click({3, 30});
    Click({4, 30});
    // The right button takes away the bubble just painted, so (4, 30) is absent from the list
    // below.
    Click({4, 30}, MouseButton::Right);
    Click({0, 20}, MouseButton::Left, 'd');
    EXPECT_THAT(board.GetBubbles(), ElementsAre(BubbleData{}, BubbleData{2, 32, 1, BubbleType::Lock},
                                                BubbleData{3, 32, 0, BubbleType::Bomb}));
    // With d held, the right button takes the two lines out again, 32 back to 30.
    Click({0, 20}, MouseButton::Right, 'd');
    EXPECT_EQ(board.GetBubbles().back().y, 30);
}

TEST_F(EditPageTest, ALevelThatCannotBePlayedIsNotSavedForATestPlay) {
    page.OnClickClear();
    page.OnClickPlay();
    EXPECT_THAT(world.TakeErrors(), ElementsAre("The level cannot be played: it has no bubbles"));
    EXPECT_TRUE(design.ReadPackage("one")[0].HasBoard());
}

TEST_F(EditPageTest, TheChecksListTheLevelsAtFault) {
    std::vector<LevelData> levels(4, {.bubbles = std::vector<BubbleData>(10)});
    // Levels 1 and 4 fail StarCheck, one for a third score of 0 and the other for having only two
    // scores. The ice in level 3 matters only to the treasure hunt's check.
    levels[0].boardCondition.starScore = {2000, 4000, 0};
    levels[1].boardCondition.starScore = {2000, 4000, 6000};
    levels[3].boardCondition.starScore = {1, 2};
    levels[2].bubbles[0].t = BubbleType::Ice;
    design.WritePackage("Bepisode1", levels);
    design.WritePackage("episode2", levels);

    Act({"StarCheck"}, "episode2");
    EXPECT_EQ(world.log->Take(LogLevel::Info).back(), "NotValid Level : 1, 4, ");
    page.StartRoutine(page.CoCheckValidLevelForTreasureHunt());
    world.Wait(35);
    // The ice level is third in both packages: 3 in the first, and 20 + 3 = 23 in episode2. The
    // Take above has emptied the log, so this line stands alone.
    EXPECT_THAT(world.log->Take(LogLevel::Info), ElementsAre("notValidLevels : 3,23,"));
}

TEST(EditPage, AVersionScoresByItsFirstThreeParts) {
    // 1 * 10000 + 4 * 100 + 8 = 10408, and the fourth part is ignored. A text with fewer than
    // three parts, or whose first part is not a number, gives -1.
    EXPECT_EQ(EditPage::GetVersionScore("1.4.8.beta"), 10408);
    for (const char* text : {"", "1.4", "prev1.1.9"}) EXPECT_EQ(EditPage::GetVersionScore(text), -1) << text;
}

}  // namespace
