/*
 * Runs the level editor, its command-line actions and the real game against one design folder, to
 * show that what one writes the others can read. The fixture fills the folder with the shipped
 * index and a few small packages. A test then starts a Driver on the editor page or on the game,
 * or calls EditorProgram::RunAction, and looks at the state or at the files that come out. A
 * Driver that others follow lives in an inner scope or a lambda, so that it has ended before the
 * next program opens the same files.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <filesystem>

#include "app/CommandLine.h"
#include "app/editor/EditorProgram.h"
#include "editor/EditPage.h"
#include "framework/native/NativeInterface.h"
#include "platform/system/Folders.h"
#include "screens/Game.h"
#include "tests/editor/support/DesignFolder.h"
#include "tools/driver/Driver.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The editor and the real game on one copy of the catalogue, whose second package has small levels and a
// blank third.
class DesignerTest : public testing::Test {
protected:
    DesignerTest() {
        for (const std::string file :
             {"Packages/packages.txt", "Packages/tutorial_package.txt", "difficulty.txt"})
            design.Write("Levels/" + file,
                         design.project.files->Read(Folders::Assets() + "/Data/" + file).value());
        for (const char* package : {"Aepisode1", "Bepisode1"})
            design.WritePackage(package, {LevelWithMoves(5)});
        // These are levels 21 to 40: 21 has 5 moves, 22 is the two reds with 6 moves, and 23 is
        // blank.
        design.WritePackage("episode2", Package({LevelWithMoves(5), kTwoReds, {}}));
    }

    // These levels first, and then plain ones up to the twenty that the game plays.
    static std::vector<LevelData> Package(std::vector<LevelData> levels) {
        levels.resize(PackageData::kLevelCount, LevelWithMoves(5));
        return levels;
    }

    void StartEditor() {
        const auto addPage = [this](Object& pages) {
            // The pointer is null until StartGame has added the pages, and the page belongs to the
            // running editor, so use it only while that Driver lives.
            page = &pages.AddChild("EditPage").Add<EditPage>(design.project);
            page->conditions->packageName = "episode2";
        };
        StartGame({.addPages = addPage, .firstPage = "EditPage"});
    }

    const LevelData kTwoReds{.levelNumber = 22,
                             .bubbles = {{4, 0}, {5, 0}},
                             .boardCondition = {.color = {0}, .starScore = {1, 2, 3}, .moveCount = 6}};
    DesignFolder design;
    EditPage* page = nullptr;
};

TEST_F(DesignerTest, APaintedLevelIsTestPlayedAndThenPlayedInTheGame) {
    // The plain level's own bubble at (0, 0) and the one painted below at (1, 0).
    const nlohmann::json board = {{0, 0, 0, 0}, {1, 0, 0, 0}};
    {
        Driver editor(
            {.host = {.levelFolder = design.project.levelFolder}, .scene = [this] { StartEditor(); }});
        editor.Wait(3);
        editor.Tap(page->editCtrl->CellToScreen({1, 0}));
        // Set only in the form and not saved by the test, so the 4 in the state below shows that
        // the test play uses the edited level.
        page->conditions->move = 4;
        page->OnClickPlay();
        editor.Wait(4);
        EXPECT_EQ(editor.State()["board"], board);
        EXPECT_EQ(editor.State()["moves"], 4);

        // The third level is blank, so the test ends after the second.
        editor.Run("autoplay\nwait 5\ntap OnClickNext\nwait 4");
        // Level 22, the two reds, has 6 moves where the painted level had 4, so the change of
        // level can be seen.
        EXPECT_EQ(editor.State()["moves"], 6);
        EXPECT_TRUE(editor.State()["dialogs"].empty());
        editor.Run("autoplay\nwait 5\ntap OnClickNext\nwait 3");
        EXPECT_EQ(editor.State()["page"], "EditPage");
        EXPECT_EQ(page->editCtrl->GetBubbles().size(), 2u);
        EXPECT_THAT(editor.Host().Errors(), ElementsAre());
        // Indices count from 0: the second level goes over the blank third, so the package that
        // the game opens next has no blank left.
        page->conditions->CopyLevel("episode2", 1, 2);
    }
    // With 20 levels cleared, the next is 21, the first of episode2 and the one painted above.
    Driver game({.host = {.levelFolder = design.project.levelFolder}, .headStart = {.cleared = 20}});
    game.Run("open 21\ndismiss");
    EXPECT_EQ(game.State()["board"], board);
    EXPECT_EQ(game.State()["moves"], 4);
}

TEST_F(DesignerTest, TheAnalyticsOfABotsPlayGoThroughEveryTool) {
    design.WritePackage("episode2", Package({kTwoReds}));
    std::string adid;
    {
        // The game records into the project's own Assets/Data, where the actions below look for
        // their input.
        Driver game({.host = {.dataFolder = design.project.PathOf("Assets/Data"),
                              .levelFolder = design.project.levelFolder},
                     .headStart = {.cleared = 20}});
        game.Run("open 21\ndismiss\nautoplay");
        // Kept past the game's end, as it gives MakeUserItem its device and the resulting table
        // its name.
        adid = Brindle::NativeInterface::AdvertiserIdentifier();
    }
    const EditorOptions options{design.project.folder, design.project.levelFolder};
    const struct {
        std::vector<std::string> words;
        std::string table, expected;
    } steps[] = {
        {{"MakeUserLevelDataAndItemData"}, "userlog.csv", ",US,21,"},
        {{"MakeUserItem", adid}, "itemlog_" + adid + ".csv", ",Gain,Coin,"},
        {{"MakeUserLastLevelAndRetention", "true"}, "userLastLevel.csv", ",US,21,21,1,"},
        {{"MakeUserLevelStarCount"}, "levelStarCount.csv", "\n21,3,1\n"},
        {{"MakeUserLevelDifficulty", WorldSetup().version}, "userLevelDifficulty.csv", "\n21,All,All,0,1\n"},
    };
    // The order matters: MakeUserLevelDifficulty reads the userlog.csv that the first step makes.
    for (const auto& [words, table, expected] : steps) {
        EXPECT_TRUE(EditorProgram::RunAction(options, words)) << words[0];
        EXPECT_THAT(design.Read("Assets/Data/" + table), HasSubstr(expected));
    }
    EXPECT_FALSE(EditorProgram::RunAction(options, {"MakeTreasureHuntLevelDifficulty"}));

    // Added to, the device's table keeps its one header and gains no row twice. A device with no rows is more
    // likely a typing error.
    const std::string items = design.Read("Assets/Data/itemlog_" + adid + ".csv");
    EXPECT_TRUE(EditorProgram::RunAction(options, {"MakeUserItem", adid}));
    EXPECT_EQ(design.Read("Assets/Data/itemlog_" + adid + ".csv"), items);
    EXPECT_FALSE(EditorProgram::RunAction(options, {"MakeUserItem", "nobody"}));
    // The refused run leaves no table, not even one with a header alone.
    EXPECT_EQ(design.Read("Assets/Data/itemlog_nobody.csv"), "");
}

TEST_F(DesignerTest, APlayLogRowCutShortByAFullDiskLosesNoLaterClear) {
    design.WritePackage("episode2", Package({kTwoReds, kTwoReds}));
    // Each call is a fresh run of the game on the same data folder, so the second adds to the log
    // that the first left.
    const auto play = [this](int level) {
        Driver game({.host = {.dataFolder = design.project.PathOf("Assets/Data"),
                              .levelFolder = design.project.levelFolder},
                     .headStart = {.cleared = 20}});
        game.Run(fmt::format("open {}\ndismiss\nautoplay", level));
    };
    play(21);
    const std::string log = design.project.PathOf("Assets/Data/flurrylog.csv");
    // Without its last 7 bytes the log ends inside a row of the first play, and the next run has
    // to write on from there.
    std::filesystem::resize_file(log, std::filesystem::file_size(log) - 7);
    play(22);

    EXPECT_TRUE(EditorProgram::RunAction({design.project.folder, design.project.levelFolder},
                                         {"MakeUserLevelDataAndItemData"}));
    EXPECT_THAT(design.Read("Assets/Data/userlog.csv"), HasSubstr(",US,22,"));
}

TEST_F(DesignerTest, TheDifficultyTableIsMadeOnlyOfRowsThatTheModesCanUse) {
    const EditorOptions options{design.project.folder, design.project.levelFolder};
    // The catalogue of the level folder has 2,000 levels.
    design.Write("Assets/Data/difficulty.csv", "level,class\n1,2\n2001,3\n");
    // Level 2001 is one past the end, and that single row stops the whole table, the good row for
    // level 1 included.
    EXPECT_FALSE(EditorProgram::RunAction(options, {"MakeTreasureHuntLevelDifficulty"}));
    EXPECT_EQ(design.Read("Assets/Data/difficulty.txt"), "");
    design.Write("Assets/Data/difficulty.csv", "level,class\n1,2\n2000,5\n7,0\n");
    EXPECT_TRUE(EditorProgram::RunAction(options, {"MakeTreasureHuntLevelDifficulty"}));
    EXPECT_THAT(design.Read("Assets/Data/difficulty.txt"), HasSubstr("2000"));
}

TEST_F(DesignerTest, TheDifficultyTableLeavesOutOfTheModesEachLevelThatCannotPlayAsAStage) {
    // Levels of class 2 in the designer's table, and the class that the modes find. Those before the last
    // booster unlocks, those that open with a tutorial and those picked by hand have none.
    const std::pair<int, int> cases[] = {{1, 0},  {6, 0},  {19, 0},  {20, 0},   {21, 2},  {31, 0},
                                         {32, 2}, {40, 2}, {125, 0}, {1721, 0}, {2000, 2}};
    std::string csv = "level,class\n";
    // Each level goes in with class 2, so a 0 that comes out is the action's own doing.
    for (const auto& [level, expected] : cases) csv += fmt::format("{},2\n", level);
    design.Write("Assets/Data/difficulty.csv", csv);
    ASSERT_TRUE(EditorProgram::RunAction({design.project.folder, design.project.levelFolder},
                                         {"MakeTreasureHuntLevelDifficulty"}));
    const auto rows = nlohmann::json::parse(design.Read("Assets/Data/difficulty.txt"))["array"];
    // A level that is left out of the modes keeps its row with class 0, so the counts agree. The
    // loop below indexes cases by row and must not run past its end.
    ASSERT_EQ(rows.size(), std::size(cases));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]["lv"], cases[i].first);
        EXPECT_EQ(rows[i]["df"], cases[i].second) << cases[i].first;
    }
}

// As on the command line: what an action says, and the exit code.
std::pair<std::string, int> RunOnCommandLine(const EditorOptions& options,
                                             const std::vector<std::string>& words) {
    // GoogleTest allows one capture of stderr at a time, so nothing run in between may start
    // another.
    testing::internal::CaptureStderr();
    const int code =
        CommandLine::Run("fizzwick-editor", [&] { return EditorProgram::RunAction(options, words) ? 0 : 1; });
    return {testing::internal::GetCapturedStderr(), code};
}

TEST_F(DesignerTest, AnActionSaysWhatTheGameWillMakeOfItsWorkAndRefusesWhatItCannotDo) {
    // A two-colour bubble of the random kind, with a code that it does not use.
    LevelData duo = kTwoReds;
    duo.bubbles[0] = {4, 0, 12, BubbleType::Duo};
    duo.boardCondition.color = {0, 1, 2};
    std::vector<LevelData> levels = Package({LevelWithMoves(5), duo});
    // Numbers 21 to 40 are those of the places in episode2, so the comparison after each case can
    // tell a kept number from a copied one.
    for (int i = 0; i < std::ssize(levels); ++i) levels[i].levelNumber = 21 + i;
    // A board unlike the others, so that the copy made by the last case can be recognised.
    levels[3].bubbles = {{0, 0, 3}};
    const std::string kListed =
        "packages.txt lists Aepisode1, Bepisode1, episode2 to episode100, and there is also tutorial";
    const std::string kUnplayable = "the game will not play it until it holds 20";
    // Code 1 goes with a refusal and 0 with work done, which may still come with a warning.
    const struct {
        const char* package;
        std::vector<std::string> words;
        int code;
        std::string message;
    } cases[] = {
        {"episod2", {"New"}, 1, "there is no package \"episod2\": "},
        {"episod2", {"SaveLevel", "0"}, 1, kListed},
        {"episod2", {"StarCheck"}, 1, kListed},
        {"episod2", {"MakeUserItem", "x"}, 1, kListed},
        {"episode2", {"CopyLevel", "episod3", "0", "1"}, 1, "there is no package \"episod3\": "},
        {"",
         {"RandomGenerator", "ZETO-HEXA"},
         1,
         "\"ZETO-HEXA\" is not a choice of pattern sets, which are ALL, ZETO, "},
        {"",
         {"MakeUserLevelDifficulty"},
         1,
         "userlog.csv: the file is missing; MakeUserLevelDataAndItemData makes it"},
        {"",
         {"MakeTreasureHuntLevelDifficulty"},
         1,
         "difficulty.csv: the file is missing; it is written by hand"},
        {"episode2", {"New"}, 0, "The package episode2 now holds 21 levels, and " + kUnplayable},
        {"episode2",
         {"DeleteLevel", "19"},
         0,
         "The package episode2 now holds 19 levels, and " + kUnplayable},
        {"episode2",
         {"SaveLevel", "1"},
         0,
         "level 2: the bubble at (4, 0) is a Duo, which takes two random colours of the level whatever its "
         "code: give it the code 99, not 12; a bubble of green and blue is a plain one of code 21"},
        {"episode2", {"CopyLevel", "episode2", "3", "2"}, 0, ""},
    };
    const EditorOptions options{design.project.folder, design.project.levelFolder};
    for (const auto& [package, words, code, message] : cases) {
        SCOPED_TRACE(words[0]);
        // Written afresh for each case, so that no case sees the work of the one before, and ahead
        // of the snapshot, so that only the action's own changes show.
        design.WritePackage("episode2", levels);
        const auto before = design.Snapshot();
        const auto [said, exitCode] =
            RunOnCommandLine({options.projectFolder, options.levelFolder, package}, words);
        EXPECT_EQ(exitCode, code) << said;
        EXPECT_THAT(said, HasSubstr(message));
        if (code != 0) {
            EXPECT_EQ(design.Snapshot(), before);
            continue;
        }
        // A level saved or copied keeps the number that its place had, and the unused code is kept to be
        // mended.
        const std::vector<LevelData> after = design.ReadPackage("episode2");
        // CopyLevel puts the level numbered 24 in the third place, where it has to come out as 23.
        EXPECT_EQ(std::tuple(after[0].levelNumber, after[1].levelNumber, after[2].levelNumber),
                  std::tuple(21, 22, 23));
        EXPECT_EQ(after[1].bubbles[0], levels[1].bubbles[0]);
    }
    // The last case copied index 3 to index 2, and its result is still in the folder here.
    EXPECT_EQ(design.ReadPackage("episode2")[2].bubbles, levels[3].bubbles);
}

}  // namespace
