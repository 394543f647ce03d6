/*
 * Checks how levels get from package files into the catalogue, and what is refused on the way. The
 * first two tests call the level check and the footprint rule directly; the others write files
 * into a PlayerWorld, load them and compare both the records and the logged errors. TakeErrors
 * hands over what has been logged so far, so its place between two loads decides which errors a
 * check sees.
 */
#include <gmock/gmock.h>

#include "data/AppState.h"
#include "data/levels/BigBlocks.h"
#include "data/levels/LevelManager.h"
#include "data/levels/LevelValidation.h"
#include "engine/storage/Preferences.h"
#include "tests/data/support/PlayerWorld.h"

namespace {

using enum BubbleType;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(LevelValidation, NamesWhatKeepsALevelFromBeingBuilt) {
    const struct {
        std::vector<BubbleData> bubbles;
        std::vector<int> colors;
        const char* fault;
    } cases[] = {
        {{{10, 0}, {9, 99, 99}, {0, 0, 21}}, {3}, "none"},
        {{{0, 0, 180, RotationFirecracker}}, {0}, "none"},
        {{{0, 0, 1, Stone3x3}, {1, 0, 0, Child}, {0, 1, 0, Child}}, {0}, "none"},
        {{}, {0}, "no bubbles"},
        {{{10, 1}}, {0}, "(10, 1) is off the grid"},
        {{{0, 100}}, {0}, "off the grid"},
        {{{-1, 0}}, {0}, "off the grid"},
        {{{0, -1}}, {0}, "off the grid"},
        {{{2, 2}, {2, 2}}, {0}, "shares its cell"},
        {{{0, 0, 0, BubbleType{6}}}, {0}, "unknown kind 6"},
        {{{0, 0, 100}}, {0, 1}, "colour code 100"},
        {{{0, 0, -1}}, {0, 1}, "colour code -1"},
        {{{}}, {}, "no colours"},
        {{{}}, {6}, "6 is not a colour"},
        {{{0, 0, 99, Duo}}, {2, 2}, "two colours"},
        {{{0, 0, 0, RandomBlocker}}, {2}, "two colours"},
        {{{0, 0, 33}}, {2}, "two colours"},
        {{{0, 0, 67}}, {2}, "two colours"},
        {{{4, 2, 1, Stone2x1}, {5, 2}}, {0}, "without its child at (5, 2)"},
        {{{10, 0, 0, Iron2x1}}, {0}, "without its child at (11, 0)"},
        {{{4, 2, 0, Child}}, {0}, "child of no big block"},
    };
    for (const auto& [bubbles, colors, fault] : cases) {
        // Only the bubbles and the colour list are set, so a case can fail through nothing but
        // these two.
        const LevelData level{.bubbles = bubbles, .boardCondition = {.color = colors}};
        EXPECT_THAT(FindLevelFault(level).value_or("none"), HasSubstr(fault));
    }
}

// Neighbours on the next line depend on whether the anchor's line is even or odd. From (4, 2) the
// cells below are x 3 and 4, as for Stone2x2; from (4, 3) they are x 4 and 5, as for Stone2x3. A
// footprint computed without the shift would be right on every other line only.
TEST(BigBlocks, FootprintsFollowTheShiftOfTheirLine) {
    const std::pair<BubbleData, std::vector<int>> cases[] = {
        {{4, 2, 0, Stone2x2}, {3, 3, 4, 3}},
        {{4, 3, 0, Stone2x3}, {4, 4, 5, 4, 4, 5}},
        {{4, 2, 0, Iron2x2}, {5, 2, 4, 3}},
        {{4, 3, 0, Stone2x2_R}, {5, 3, 5, 4}},
        {{4, 3, 0, Stone3x3}, {3, 3, 5, 3, 4, 4, 5, 4, 4, 2, 5, 2}},
    };
    for (const auto& [anchor, expected] : cases) {
        std::vector<int> cells;
        // Flattens the children to x, y, x, y, so their order is compared too.
        for (const BubbleData& child : ChildrenOf(anchor)) cells.insert(cells.end(), {child.x, child.y});
        EXPECT_EQ(cells, expected) << BubbleTypeName(anchor.t);
    }
}

TEST(Catalogue, NumbersLevelsByPositionAndReadsBoardsOnDemand) {
    // Three packages of 20 levels make 60, and p2 holds levels 41 to 60. Its index 1 is therefore
    // level 42 and its index 2 level 43.
    PlayerWorld world(3);
    LevelData mislabelled = PlayerWorld::PlainLevel(17);
    // The numbers written in the file must lose against the position: level 42 is expected with
    // levelNumber 42 and num 1, its index in the package. The 17 moves prove that it is still this
    // record.
    mislabelled.levelNumber = mislabelled.num = 9;
    std::vector levels(20, PlayerWorld::PlainLevel());
    levels[1] = mislabelled;
    // An empty record has no bubbles, so level 43 is refused while its neighbour 42 loads.
    levels[2] = {};
    world.WriteLevels("p2", levels);
    world.StartUp();
    ASSERT_EQ(AppState::Get().levels.size(), 60);
    EXPECT_EQ(LevelManager::TutorialLevels().size(), 1);
    EXPECT_EQ(LevelManager::DifficultyLevelData()[0].df, 2);

    const LevelData& level = *AppState::GetLevel(42);
    EXPECT_FALSE(level.HasBoard());
    // Loading fills the record that is already in the catalogue, so a pointer taken before stays
    // good and sees the board.
    EXPECT_EQ(AppState::LoadLevel(42), &level);
    EXPECT_EQ(std::tuple(level.levelNumber, level.num, level.boardCondition.moveCount),
              std::tuple(42, 1, 17));
    // Level 40 lies in the package before, which loading level 42 must not read.
    EXPECT_FALSE(AppState::GetLevel(40)->HasBoard());
    EXPECT_EQ(AppState::LoadLevel(43), nullptr);
    // The package is read for level 42 and again for level 43, which still has no board; each
    // reading refuses 43 once. The last error comes from the failed LoadLevel and names the file.
    EXPECT_THAT(world.TakeErrors(),
                ElementsAre(HasSubstr("level 43 is refused"), HasSubstr("level 43 is refused"),
                            AllOf(HasSubstr("Level 43"), HasSubstr("Packages/p2.txt"))));
    EXPECT_EQ(AppState::LoadLevel(61), nullptr);
}

TEST(Catalogue, TheDifficultyTableKeepsOnlyRowsOfItsLevelsAndClasses) {
    PlayerWorld world(3);
    // Eleven rows, of which positions 0 and 10 stand. Levels 0 and 61 lie just outside 1 to 60,
    // classes 6 and -1 are refused, and a null counts as missing, not as a wrong type. A refused
    // row does not stop the reading of later ones.
    const std::string table = R"({"array":[{"lv":1,"df":2},{"lv":0,"df":3},{"lv":61,"df":1},)"
                              R"({"lv":5,"df":6},{"lv":6,"df":-1},{"lv":"x","df":1},{"lv":7,"df":[]},)"
                              R"({"lv":8},{"df":3},{"lv":9,"df":null},{"lv":60,"df":0}]})";
    world.files->Replace("/assets/Data/difficulty.txt", table);
    world.StartUp();
    EXPECT_THAT(LevelManager::DifficultyLevelData(),
                ElementsAre(testing::FieldsAre(1, 2), testing::FieldsAre(60, 0)));
    EXPECT_THAT(
        world.TakeErrors(),
        ElementsAre(HasSubstr("difficulty.txt: the row at position 1 is refused: there is no level 0"),
                    HasSubstr("position 2 is refused: there is no level 61"),
                    HasSubstr("position 3 is refused: class 6"), HasSubstr("position 4 is refused"),
                    HasSubstr("difficulty.txt: the row at position 5 is refused: lv is not a 32-bit integer"),
                    HasSubstr("position 6 is refused: df is not a 32-bit integer"),
                    HasSubstr("difficulty.txt: the row at position 7 is refused: df is missing"),
                    HasSubstr("position 8 is refused: lv is missing"),
                    HasSubstr("position 9 is refused: df is missing")));
    // Refusing rows leaves the file itself as it was.
    EXPECT_EQ(world.files->Read("/assets/Data/difficulty.txt"), table);
}

TEST(Catalogue, ADifficultyTableThatIsNotJsonIsLeftOutWhole) {
    // The first text breaks off inside the array. The second is well-formed, but its "array" is an
    // object. Either way there is one error for the whole table instead of one for each row.
    for (const std::string table : {R"({"array":[{"lv":1,"df":2},)", R"({"array":{"lv":1}})"}) {
        PlayerWorld world(3);
        world.files->Replace("/assets/Data/difficulty.txt", table);
        world.StartUp();
        EXPECT_TRUE(LevelManager::DifficultyLevelData().empty());
        EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("difficulty.txt: ")));
    }
}

TEST(Catalogue, ADemoBoardNeedsNoColourListAndABadOneKeepsItsPlace) {
    PlayerWorld world;
    // Neither demo level lists colours. That alone does not refuse the Duo, although a catalogue
    // level without colours is refused.
    const LevelData offTheGrid{.bubbles = {{-1, 0}}};
    const LevelData twoColored{.bubbles = {{0, 0, 0, Duo}}};
    world.WriteLevels("tutorial_package", {offTheGrid, twoColored});
    // The refused level keeps index 0 without a board; dropping it would move the next one to its
    // place.
    EXPECT_FALSE(LevelManager::TutorialLevels()[0].HasBoard());
    EXPECT_TRUE(LevelManager::TutorialLevels()[1].HasBoard());
    EXPECT_THAT(world.TakeErrors(),
                ElementsAre(AllOf(HasSubstr("tutorial_package"), HasSubstr("position 0"))));
}

TEST(Catalogue, TheStoredDataSetPicksTheFirstPackage) {
    // Only "B" leads to the file Bp0 with its 5 moves; "A" and an empty setting give the usual 60.
    // Level 21, in the second package, must load in all three cases.
    for (const auto& [stored, moves] : {std::pair("B", 5), {"A", 60}, {"", 60}}) {
        PlayerWorld world;
        world.WriteLevels("Bp0", std::vector(20, PlayerWorld::PlainLevel(5)));
        Preferences::SetString("DataSet", stored);
        world.StartUp();
        EXPECT_EQ(AppState::LoadLevel(1)->boardCondition.moveCount, moves);
        EXPECT_NE(AppState::LoadLevel(21), nullptr);
    }
}

TEST(Catalogue, RefusesABadFileByName) {
    PlayerWorld world;
    world.StartUp();
    const std::string path = "/assets/Data/Packages/p1.txt";
    // Loads the second package, levels 21 to 40, and expects exactly one error with the path and
    // the reason. Taking the errors also empties the list for the next call.
    const auto expectRefusal = [&](const char* reason) {
        EXPECT_FALSE(LevelManager::Packages()[1].LoadLevels("A"));
        EXPECT_THAT(world.TakeErrors(), ElementsAre(AllOf(HasSubstr(path), HasSubstr(reason))));
        EXPECT_FALSE(AppState::GetLevel(21)->HasBoard());
    };
    world.files->Remove(path);
    expectRefusal("missing");
    // Asking for a level tries the file again, so the same fault is logged once more, followed by
    // an error that names the level.
    EXPECT_EQ(AppState::LoadLevel(21), nullptr);
    EXPECT_THAT(world.TakeErrors(),
                ElementsAre(HasSubstr("missing"), AllOf(HasSubstr("Level 21"), HasSubstr(path))));
    for (const auto& [text, reason] : {std::pair("{\"array\":[", "parse error"), {"{}", "no member"}}) {
        world.files->Replace(path, text);
        expectRefusal(reason);
    }
    // Read by position, the levels after a gap would have had their neighbours' boards.
    for (const int count : {21, 19, 0}) {
        world.WriteLevels("p1", std::vector(count, PlayerWorld::PlainLevel()));
        expectRefusal(fmt::format("it holds {} levels, and a package holds 20", count).c_str());
    }

    std::vector levels(20, PlayerWorld::PlainLevel());
    // Column 11 is off the grid. Unlike a wrong count, one bad level costs only its own board:
    // LoadLevels answers false, yet level 22 has its board.
    levels[0].bubbles[0].x = 11;
    world.WriteLevels("p1", levels);
    expectRefusal("level 21 is refused");
    EXPECT_TRUE(AppState::GetLevel(22)->HasBoard());
}

TEST(Catalogue, WithoutAPackageListSaysWhy) {
    PlayerWorld world;
    world.files->Remove("/assets/Data/Packages/packages.txt");
    EXPECT_FALSE(AppState::SetLevels());
    EXPECT_THAT(LevelManager::Fault(), HasSubstr("packages.txt"));
    EXPECT_THAT(world.TakeErrors(), ElementsAre(LevelManager::Fault()));
}

TEST(Catalogue, FindsWhereThePlayerStands) {
    PlayerWorld world;
    world.StartUp();
    PackageData& first = LevelManager::Packages()[0];
    PackageData& last = LevelManager::Packages()[1];
    // Stars on levels 1 to 22 make 23 the last opened one, which lies in the second package. The
    // first package then has 20 * 2 = 40 stars.
    for (int n = 1; n <= 22; ++n) AppState::GetLevel(n)->SetStarCount(2);
    EXPECT_EQ(AppState::GetLastOpenedLevel().levelNumber, 23);
    EXPECT_EQ(LevelManager::CurrentPackage(), &last);
    EXPECT_EQ(first.TotalStarCount(), 40);

    // With stars on all 40 levels there is no further one to open: the last level is answered, and
    // the current package goes back to the first.
    for (LevelData& level : last.Levels) level.SetStarCount(1);
    EXPECT_EQ(AppState::GetLastOpenedLevel().levelNumber, 40);
    EXPECT_EQ(LevelManager::CurrentPackage(), &first);

    EXPECT_EQ(LevelManager::NextLevel(first, *AppState::LoadLevel(19)), AppState::GetLevel(20));
    // Level 21 exists, but NextLevel does not cross from one package into the next.
    EXPECT_EQ(LevelManager::NextLevel(first, *AppState::GetLevel(20)), nullptr);
    EXPECT_EQ(LevelManager::NextPackage(last), nullptr);
    EXPECT_EQ(LevelManager::PrevPackage(first), nullptr);
}

}  // namespace
