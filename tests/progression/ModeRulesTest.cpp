/*
 * Checks the rules that choose levels for the two modes, without any world or scene. A LevelPool
 * is built from a made-up table in which a level's class follows from its number, so the tests can
 * work out the classes of drawn levels again. The time attack and treasure hunt rules draw from
 * such a pool, and their stored texts are read, written back and refused when damaged. Random is
 * seeded with a fixed number.
 */
#include <gmock/gmock.h>

#include <set>
#include <utility>

#include "engine/core/Random.h"
#include "engine/services/Calendar.h"
#include "progression/modes/LevelPool.h"
#include "progression/modes/TimeAttackRules.h"
#include "progression/modes/TreasureHuntRules.h"

using testing::ElementsAre;
using enum ModeState;

namespace {

constexpr int kCatalogueSize = 2000;
// Must be a Monday, because a hunt's text keeps only the week and GetMonday is compared with this
// date.
const Date kMonday = Date::Of(2026, 3, 2);

// Gives classes 1 to 5 in turn: level 5 is class 1, level 6 class 2, level 9 class 5.
int ClassOf(int levelNumber) {
    return levelNumber % 5 + 1;
}

LevelPool PoolAt(int lastOpenedLevel) {
    std::vector<DifficultyLevelData> table;
    for (int lv = 1; lv <= kCatalogueSize; ++lv) table.push_back({lv, ClassOf(lv)});
    return {table, lastOpenedLevel};
}

std::vector<int> Classes(const std::vector<ModeLevel>& levels) {
    std::vector<int> classes;
    for (const ModeLevel& level : levels) classes.push_back(ClassOf(level.levelNumber));
    return classes;
}

// Draws `count` levels of one class, none twice.
std::vector<int> DrawMany(const LevelPool& pool, int difficulty, int count) {
    Random random(1);
    std::vector<ModeLevel> taken;
    std::vector<int> numbers;
    for (int i = 0; i < count; ++i) {
        // Each drawn level goes into `taken`, which is what keeps the next draw from repeating it.
        numbers.push_back(pool.Draw(difficulty, taken, random).lv);
        taken.push_back({numbers.back()});
    }
    return numbers;
}

TEST(LevelPool, LeavesOutRecentLevelsAndAVeteransFirstHundred) {
    struct Case {
        int lastOpened, first, last;
    };
    // Draws as many levels as the range holds, so class 1 runs out and the others are used up too;
    // the smallest and largest then show the exact bounds. The upper one is 11 below the last
    // opened level (101 gives 90), and the first hundred drop out between 410 and 411.
    for (const auto [lastOpened, first, last] : {Case{101, 1, 90}, {410, 1, 399}, {411, 101, 400}}) {
        const auto drawn = DrawMany(PoolAt(lastOpened), 1, last - first + 1);
        const std::set distinct(drawn.begin(), drawn.end());
        EXPECT_EQ(distinct.size(), drawn.size());
        EXPECT_EQ(*distinct.begin(), first) << lastOpened;
        EXPECT_EQ(*distinct.rbegin(), last) << lastOpened;
    }
}

TEST(LevelPool, AClassThatRunsOutBorrowsFromTheNearest) {
    const DifficultyLevelData table[] = {{50, 5}, {40, 4}, {60, 6}, {0, 3},
                                         {10, 1}, {30, 3}, {20, 2}, {95, 3}};
    // With 101 opened, levels 1 to 90 count, so 0 and 95 are out and class 3 has only level 30.
    // Classes 2 and 4 are equally near and the easier goes first, then 1 and 5. Class 6 is three
    // away and is not reached in five draws.
    EXPECT_THAT(DrawMany({table, 101}, 3, 5), ElementsAre(30, 20, 40, 10, 50));
}

TEST(LevelPool, WithoutATableItStillDrawsDistinctPassedLevels) {
    const auto drawn = DrawMany({{}, 101}, 2, 90);
    EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), 90u);
    EXPECT_EQ(std::ranges::max(drawn), 90);
}

TEST(TimeAttackRules, TheRunGrowsHarderWithThePlayer) {
    // The pairs 200 and 201, 600 and 601, 1000 and 1001 stand on both sides of each step.
    const std::pair<int, std::vector<int>> cases[] = {{200, {1, 1, 2}}, {201, {1, 2, 2}},  {600, {1, 2, 3}},
                                                      {601, {2, 2, 3}}, {1000, {2, 3, 3}}, {1001, {2, 3, 4}},
                                                      {2000, {2, 3, 4}}};
    Random random(1);
    for (const auto& [lastOpened, classes] : cases) {
        const auto day = TimeAttackRules::NewDay(
            kMonday, PoolAt(lastOpened), [](int) { return 0; }, random);
        EXPECT_EQ(Classes(day.levels), classes) << lastOpened;
    }
}

TEST(TimeAttackRules, TheLimitIsClassesAndMovesRoundedUpToTenSeconds) {
    Random random(1);
    // At 300 opened levels the classes are 1, 2 and 2. One move more per level than 30 already
    // costs another ten seconds, while 27 is rounded up to the same 240.
    for (const auto& [moves, seconds] : {std::pair{27, 240}, {30, 240}, {31, 250}}) {
        const auto movesOf = [moves](int) { return moves; };
        EXPECT_EQ(TimeAttackRules::NewDay(kMonday, PoolAt(300), movesOf, random).seconds, seconds) << moves;
    }
}

TEST(TimeAttackRules, ReadsAndWritesItsTextAndRefusesAnyOther) {
    constexpr std::string_view kText = "2024/3/9/1/240/150,2/160,1/170,0";
    // The second argument is the highest level number accepted: 170 passes here, and 171 is
    // refused below.
    const auto day = TimeAttackRules::Parse(kText, 170).value();
    EXPECT_EQ(day, (TimeAttackRules::Day{2024, 3, 9, 1, 240, {{150, Done}, {160, Ready}, {170, Locked}}}));
    EXPECT_EQ(TimeAttackRules::Format(day), kText);

    // Besides malformed numbers and missing or extra parts, this covers values out of range: level
    // 0, state 3, a limit of 0 seconds, and dates that do not exist.
    for (const char* text : {"", "2024/3/9/1/240/150,2/160,1", "2024/3/9/1/240/150,2/160,1/171,0",
                             "2024/3/9/1/240/0,2/160,1/170,0", "2024/3/9/1/240/150,3/160,1/170,0",
                             "2024/3/9/1/240/150/160,1/170,0", "2024/3/9/-1/240/150,2/160,1/170,0",
                             "2024/3/9/1/0/150,2/160,1/170,0", "2024/3/9/1,1/240/150,2/160,1/170,0",
                             "2024/3/x/1/240/150,2/160,1/170,0", "2024/2/30/1/240/150,2/160,1/170,0",
                             "2024/13/1/1/240/150,2/160,1/170,0"})
        EXPECT_FALSE(TimeAttackRules::Parse(text, 170)) << text;
}

TEST(TreasureHuntRules, ThePatternFollowsThePlayer) {
    const std::pair<int, std::set<int>> cases[] = {{200, {0}}, {201, {1}}, {800, {1}}, {801, {2, 3}}};
    Random random(1);
    for (const auto& [lastOpened, patterns] : cases) {
        std::set<int> drawn;
        // Repeated because from 801 on either of two patterns may come, and both have to turn up.
        for (int i = 0; i < 30; ++i)
            drawn.insert(TreasureHuntRules::GetRandomDifficultyIndex(lastOpened, random));
        EXPECT_EQ(drawn, patterns) << lastOpened;
    }
    EXPECT_THAT(Classes(TreasureHuntRules::NewHunt(kMonday, PoolAt(500), random).stages),
                ElementsAre(1, 1, 2, 1, 2, 2, 1, 2, 3));
}

TEST(TreasureHuntRules, ASwappedStageIsANewLevelOneClassEasier) {
    Random random(1);
    const LevelPool pool = PoolAt(500);
    const auto before = TreasureHuntRules::NewHunt(kMonday, pool, random);
    // Stage 0 is already class 1 and stays there; stage 8 goes from class 3 to 2.
    for (const auto& [index, difficulty] : {std::pair{0, 1}, {8, 2}}) {
        auto hunt = before;
        TreasureHuntRules::SwapStage(hunt, index, pool, random);
        // Takes the new stage out and puts the old one back, so the comparison of whole hunts
        // below shows that nothing else changed.
        const ModeLevel stage = std::exchange(hunt.stages[index], before.stages[index]);
        EXPECT_EQ(ClassOf(stage.levelNumber), difficulty);
        EXPECT_EQ(stage.state, Ready);
        EXPECT_EQ(std::ranges::count(before.stages, stage.levelNumber, &ModeLevel::levelNumber), 0);
        EXPECT_EQ(hunt, before);
    }
}

TEST(TreasureHuntRules, ChestsGrowWithThePattern) {
    using TreasureHuntRules::ChestOf;
    EXPECT_THAT(ChestOf(2, 3), ElementsAre(ItemInfo{"Coin", 30}, ItemInfo{"Rainbow", 1}));
    EXPECT_THAT(ChestOf(2, 6), ElementsAre(ItemInfo{"Coin", 30}, ItemInfo{"Bomb", 1}));
    EXPECT_THAT(ChestOf(2, 9), ElementsAre(ItemInfo{"Coin", 60}, ItemInfo{"Firecracker", 1}));
}

TEST(TreasureHuntRules, ItsTextNamesOneWeekOfOneYear) {
    const std::string stages = "/11,2/12,1/13,0/14,0/15,0/16,0/17,0/18,0/19,0";
    // The text holds the year, the week and a pattern, then nine stages. Pattern 3 is accepted and
    // 4 is not, and a last opened level of 18 refuses stage 19.
    const auto hunt = TreasureHuntRules::Parse("2026/8/3" + stages, 20).value();
    EXPECT_EQ(TreasureHuntRules::Format(hunt), "2026/8/3" + stages);
    EXPECT_EQ(hunt.GetMonday(), kMonday);
    EXPECT_FALSE(TreasureHuntRules::Parse("2026/8/4" + stages, 20));
    EXPECT_FALSE(TreasureHuntRules::Parse("2026/8/3" + stages, 18));
}

}  // namespace
