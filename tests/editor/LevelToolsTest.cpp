/*
 * Tests the generator that stacks pattern chunks into levels and the reports that count what
 * levels hold. Hand-made chunks go in with a fixed seed, so the resulting lines, colors and
 * conditions can be written out in full; the project's own pattern sets are then checked for
 * faults and loose bubbles. The report tests tally made-up bubbles and run the whole listing on a
 * design folder written for the purpose.
 */
#include <gmock/gmock.h>

#include <set>

#include "board/grid/Coordinate.h"
#include "data/levels/LevelValidation.h"
#include "editor/levels/LevelGenerator.h"
#include "editor/levels/LevelReport.h"
#include "engine/core/Random.h"
#include "framework/json/JsonHelper.h"
#include "platform/system/Folders.h"
#include "tests/editor/support/DesignFolder.h"
#include "tests/support/TestWorld.h"

namespace {

using enum BubbleType;
using testing::ElementsAre;
using testing::EndsWith;

LevelData Stack(std::vector<BubbleData> chunk) {
    Random random(1);
    const LevelData pattern[] = {{.bubbles = std::move(chunk)}};
    return GetPatternLevel(pattern, random);
}

// How many entries each line has.
std::vector<int> LineLengths(const LevelData& level) {
    std::vector<int> lengths;
    for (const BubbleData& entry : level.bubbles) {
        // Lines passed over get a length of 0. The entries must come in order of their lines,
        // since a smaller y after a larger one would cut off lengths counted already.
        lengths.resize(entry.y + 1);
        ++lengths[entry.y];
    }
    return lengths;
}

int CountHanging(const LevelData& level) {
    std::set<std::pair<int, int>> loose;
    for (const BubbleData& entry : level.bubbles) loose.emplace(entry.x, entry.y);
    std::vector<Brindle::Point> reached;
    for (int x = 0; x < Coordinate::width; ++x)
        if (loose.erase({x, 0})) reached.emplace_back(x, 0);
    for (std::size_t i = 0; i < reached.size(); ++i) {
        for (const Brindle::Point cell : Coordinate::GetNeighborPoints(reached[i]))
            if (loose.erase({cell.x, cell.y})) reached.push_back(cell);
    }
    return std::ssize(reached);
}

TEST(LevelGenerator, StacksSevenChunksOnLinesOfTheirOwnParity) {
    EXPECT_THAT(LineLengths(Stack({{0, 0}})), ElementsAre(1, 10, 1, 10, 1, 10, 1, 10, 1, 10, 1, 10, 1));
    EXPECT_THAT(LineLengths(Stack({{0, 1}})), ElementsAre(11, 1, 11, 1, 11, 1, 11, 1, 11, 1, 11, 1, 11, 1));
    std::vector<int> closedUp(15, 1);
    closedUp[0] = 11;
    EXPECT_EQ(LineLengths(Stack({{0, 1}, {0, 6}})), closedUp);
}

TEST(LevelGenerator, StartsNoChunkPastLineFortyAndKeepsOnlyGroupColors) {
    std::vector<BubbleData> chunk{{0, 0, 0, Bomb}, {1, 0, 7}, {2, 0, 21}};
    for (int y = 1; y < 10; ++y) chunk.push_back({0, y});
    const LevelData level = Stack(chunk);
    EXPECT_EQ(level.bubbles.back().y, 49);
    EXPECT_THAT(std::span(level.bubbles).first(3),
                ElementsAre(BubbleData{0, 0, 99}, BubbleData{1, 0, 7}, BubbleData{2, 0, 99}));
    EXPECT_EQ(level.boardCondition, (BoardCondition{{0}, {}, {2000, 4000, 6000}, 60}));
}

TEST(LevelGenerator, TheProjectsSetsGiveSoundBoardsThatDiffer) {
    TestWorld world;
    const Project project{Folders::BesideProgram("design")};
    Random random(1);
    for (const char* name : GeneratorPackageNames()) {
        SCOPED_TRACE(name);
        const std::vector<LevelData> chunks = ReadPatternSets(project, name);
        std::set<std::string> boards;
        for (int i = 0; i < 10; ++i) {
            const LevelData level = GetPatternLevel(chunks, random);
            EXPECT_EQ(FindLevelFault(level), std::nullopt);
            EXPECT_EQ(CountHanging(level), std::ssize(level.bubbles));
            boards.insert(Brindle::JsonHelper::ToJson(level.bubbles, false));
        }
        EXPECT_EQ(boards.size(), 10u);
    }
}

TEST(LevelReport, TheCensusFoldsRelatedKindsAndAppendsOthers) {
    LevelData level;
    const auto add = [&](int count, int c, BubbleType t) {
        level.bubbles.insert(level.bubbles.end(), count, {0, 0, c, t});
    };
    add(29, 0, Normal);
    add(1, 99, Normal);
    add(2, 21, Normal);
    add(3, 0, Lock);
    // Unlock counts with the 3 locks, which gives the 4 below, as 29 + 1 gives the 30.
    for (const BubbleType kind : {Unlock, Stone2x1, Child}) add(1, 0, kind);
    RecordingLog log;
    EXPECT_EQ(GetBubbleInfo(level, log), "30,0,0,0,0,0,0,2,0,4,0,0,0,0,0,0,0,1,1");
    EXPECT_THAT(log.Take(LogLevel::Warning), ElementsAre("추가하세요 : Stone2x1", "추가하세요 : Child"));

    add(1, 0, Bomb);
    add(2, 0, Honey);
    EXPECT_THAT(GetBubbleInfo(level, log), EndsWith(",1,1,1,Honey:2/"));
}

TEST(LevelReport, ListsEveryLevelOrNone) {
    DesignFolder design;
    design.Write("Levels/Packages/packages.txt", R"({"array":[{},{}]})");
    design.WritePackage("Bepisode1", {{.bubbles = {{0, 0}, {0, 4}}}, {}});
    EXPECT_THROW(MakeLevelInfo(design.Run()), FileError);
    EXPECT_EQ(design.Read("LevelInfo/LevelInfo.csv"), "");
    // Drops what the failed run logged, as the check at the end lists the warnings of the second
    // run alone.
    design.log.Take(LogLevel::Warning);

    // A package short of its twenty, as between the two steps of moving a level, shifts no later number.
    design.WritePackage("episode2", {LevelWithMoves(9)});
    MakeLevelInfo(design.Run());
    EXPECT_THAT(design.Read("LevelInfo/LevelInfo.csv"),
                EndsWith("Cloud,기타버블\n"
                         "1,1,60,0,2,5,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
                         "1,2,60,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
                         "2,21,9,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"));
    EXPECT_THAT(
        design.log.Take(LogLevel::Warning),
        ElementsAre(EndsWith("Bepisode1_package.txt: it holds 2 levels, and the game will not play it "
                             "until it holds 20"),
                    EndsWith("episode2_package.txt: it holds 1 level, and the game will not play it until "
                             "it holds 20")));
}

}  // namespace
