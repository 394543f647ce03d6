/*
 * Plays turns on small boards written as text and checks the board, the score and the quest
 * reports that they leave. A table of shots drives one parameterised test for how the kinds
 * behave, and the tests after it cover timing, combos, popups, quests and recovery from an error.
 * Each test builds its own `Level`, then either lands a ball in a chosen cell with `Land` and
 * reads the result, or stops midway with `Fire` or `FireAt` and `WaitForMatch`, and ends the turn
 * with `FinishTurn`. Two fake quest links record what a turn reports.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include "board/bubble/BubbleRect.h"
#include "board/effects/Score.h"
#include "data/AppState.h"
#include "engine/draw/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "puzzle/QuestLink.h"
#include "tests/puzzle/support/BoardText.h"
#include "tests/puzzle/support/Level.h"

namespace {

using Brindle::Point;

struct Shot {
    // Becomes the end of the test's name, where gtest accepts only letters, digits and underscores
    // and needs each name to be unique in the table.
    const char* name;
    // A slash ends a line, a dot is an empty cell, and a plus is a further cell of a larger block.
    // A colon joins a kind to its bubble or number, so `Ice:R` is a red under ice.
    const char* board;
    const char* ball;
    // Column, then line, both from zero. Odd lines sit half a cell to the right, so a ball in {0,
    // 1} touches columns 0 and 1 of the top line.
    Point cell;
    const char* after;
    // Sums are written as pops plus falls, at ten a pop and fifty a fall. In `R R R . B / . G`
    // three reds and the ball pop for 40 and the green below them falls for 50, while the blue
    // holds on to the top line.
    int score;
};

// clang-format off
constexpr Shot kShots[] = {
    {"TwoAreNoMatch", "R G", "R", {0, 1}, "R G / R", 0},
    {"ThreePop", "R R G", "R", {0, 1}, ". . G", 30},
    {"WhatHangsFromAGroupFalls", "R R R . B / . G", "R", {0, 1}, ". . . . B", 40 + 50},
    {"WhiteTakesTheGroupsColourButDoesNotCarryIt", "R R w w G", "R", {0, 1}, ". . R w G", 30 + 10},
    {"WhiteDoesNotMakeUpThree", "R w G", "R", {0, 1}, "R w G / R", 0},
    {"TwoColoursLoseTheOneThatMatched", "R RG B", "R", {0, 1}, ". G B", 30},
    {"IceOnlyCracks", "R Ice:R G", "R", {0, 1}, ". R G", 30},
    {"CoversComeOffBesideAPop", "R R Cloud:G . B / . Ink:B", "R", {0, 1}, ". . G . B / . B", 50},
    {"CoversComeOffBesideTheBall", "SpaceDust:G Cloud:B", "R", {0, 1}, "G B / R", 20},
    {"AClosedLockJoinsNoGroup", "R Lock:R G", "R", {0, 1}, "R Unlock:R G / R", 0},
    {"AnOpenLockPops", "R Unlock:R Unlock:G", "R", {0, 1}, ". . Lock:G", 30},
    {"AChainHoldsWhatHangsFromIt", "R R / . Chain:G / . . B", "R", {0, 1}, "/ . Chain:G / . . B", 30},
    {"APoppedChainLetsGo", "B / / . . . Chain:R R G", "R", {3, 3}, "B", 30 + 50},
    {"ASpikeBurstsAMiss", "Spike R", "R", {0, 1}, "Spike R", 0},
    {"ASpikeSparesAMatch", "Spike R R G", "R", {0, 1}, "Spike . . G", 30},
    {"AnArmedShurikenBurstsAMiss", "ShurikenEnable G", "R", {0, 1}, "ShurikenDisable G", 0},
    {"ADisarmedShurikenDoesNot", "ShurikenDisable G", "R", {0, 1}, "ShurikenEnable G / R", 0},
    {"MetalIgnoresAMatch", "Metal R R G", "R", {0, 1}, "Metal . . G", 30},
    {"AWholeStoneCracks", "Stone:1 G", "R", {0, 1}, "Stone:0 G", 0},
    {"ACrackedStoneBreaks", "Stone:0 G", "R", {0, 1}, ". G", 10},
    {"ABlockTouchedTwiceTakesOneHit", "Stone2x1:1 + G", "R", {0, 1}, "Stone2x1:0 + G", 0},
    {"ABlockBreaksAsOne", "G Stone2x2:0 / + +", "R", {1, 2}, "G", 10},
    {"ABlockFallsAsOne", "G . . R R / . . + + / . . + Stone3x3:1 + / . . + +", "R", {5, 0}, "G", 30 + 50},
    {"HoneyBurstsWithTheBall", "Honey G Honey", "R", {0, 1}, ". G Honey", 10},
    {"AnOctopusInksItsPlainNeighbours", "G OctopusBalloon GB B", "R", {1, 1}, "Ink:G . GB B", 10},
    {"ACoinIsCollected", "Coin G", "R", {0, 1}, ". G", 10},
    {"ALooseCoinIsCollected", ". R R . G / Coin", "R", {3, 0}, ". . . . G", 30 + 50},

    {"ABombTakesTwoRingsOfAnything", "Bomb Metal Spike G / . Ice:B", "R", {0, 1}, ". . . G", 50},
    {"BombsSetEachOtherOff", "Bomb G Bomb G G B", "R", {0, 1}, ". . . . . B", 60},
    {"ASunTakesOneRing", "Sun Whitehole G", "R", {0, 1}, ". . G", 30},
    {"ALineBursterTakesItsLine", "G B B B B B / LineBurster Iron2x1 + w Stone:1", "R", {1, 2}, "G B B B B B", 30 + 50},
    {"ASpecialBreaksAStoneThatTheBallCracked", "Bomb Stone:1 . G", "R", {0, 1}, ". . . G", 20},
    {"ARainbowPopsEveryGroupBesideIt", "G Rainbow BY B B P", "R", {1, 1}, ". . . . . P", 60},
    {"ARainbowsGroupColoursAWhiteThatItTouches", "w Rainbow Metal G / G", "G", {1, 1}, "G . Metal G", 40},
    {"ARainbowPopsWhiteBesideIt", "w Rainbow Metal G", "R", {1, 1}, ". . Metal G", 20},

    {"ABombBall", "G G G G B", "Bomb", {1, 1}, ". . . . B", 50},
    {"ALineBursterBall", "G G G / . Spike B", "LineBurster", {0, 1}, "G G G", 30},
    {"ARainbowBall", "R G G B", "Rainbow", {0, 1}, ". . . B", 40},
    {"AFirecrackerBall", "B . . . G Metal G / . . . . R R", "Firecracker", {5, 2}, "B . . . G . G", 40},
};
// clang-format on

class Match : public testing::TestWithParam<Shot> {};

TEST_P(Match, LeavesItsBoardAndScore) {
    const Shot& shot = GetParam();
    Level level{shot.board};
    level.Land(shot.ball, shot.cell);
    EXPECT_EQ(level.Board(), shot.after);
    EXPECT_EQ(level.Score(), shot.score);
    EXPECT_EQ(level.StrayCount(), 0);
    // A board can look right while the turn is still stuck, so the puzzle must also be ready for
    // the next shot.
    EXPECT_TRUE(level->TakesInput());
}

INSTANTIATE_TEST_SUITE_P(Kinds, Match, testing::ValuesIn(kShots),
                         [](const auto& info) { return info.param.name; });

TEST(Effects, ARotationFirecrackerClearsItsLineAndTheOthersTurn) {
    // The direction is an angle that starts at the left and goes over the top: 0 clears to the
    // left, 60 to the upper left, 120 to the upper right and 180 to the right. At 60 the
    // firecracker in {2, 2} takes {1, 1} and {1, 0}.
    const std::pair<int, const char*> cases[] = {
        {0, "G G G G G / G G G G / . . . G G"},
        {60, "G . G G G / G . G G / G G . G G"},
        {120, "G G G . G / G G . G / G G . G G"},
        {180, "G G G G G / G G G G / G G"},
    };
    for (const auto& [direction, after] : cases) {
        Level level{"G G G G G / G G G G / G G RotationFirecracker G G"};
        // The board text gives no direction, so it is written into the cell before the shot. It is
        // kept in the field that holds the colour of a plain bubble.
        level.At({2, 2}).SetData({2, 2, direction, BubbleType::RotationFirecracker});
        level.Land("R", {2, 3});
        EXPECT_EQ(level.Board(), after) << direction;
    }

    Level level{"RotationFirecracker G"};
    level.At({0, 0}).SetData({0, 0, 180, BubbleType::RotationFirecracker});
    // This ball lands in {5, 0}, out of touch with the firecracker, which therefore only turns.
    // From 180 it has to wrap round to 0.
    level.Land("R", {5, 0});
    EXPECT_EQ(level.At({0, 0}).bubbleInfo.c, 0);
}

TEST(Effects, PaintChangesItsNeighboursAndWaterMakesTwoRingsAlike) {
    Level paint{"R Paint:R G G B"};
    paint.Land("R", {0, 1});
    // The green in {2, 0} beside the paint may become red or blue but may not stay green. The one
    // in {3, 0} is out of reach and must not change. The expression has to match the whole text,
    // hence the escaped dots.
    EXPECT_THAT(paint.Board(), testing::MatchesRegex(R"(\. \. [RB] G B)"));

    Level water{"G B Waterballoon Y P S"};
    water.Land("R", {2, 1});
    // The shared colour is not known beforehand, so one cell is read and the others are compared
    // with it. The balloon in {2, 0} reaches columns 0 to 4 and the ball that set it off; {5, 0}
    // is three cells away and keeps its colour.
    const int color = water.At({0, 0}).bubbleInfo.c;
    for (const Point cell : {Point{1, 0}, {3, 0}, {4, 0}, {2, 1}})
        EXPECT_EQ(water.At(cell).bubbleInfo.c, color);
    EXPECT_EQ(BoardText::Of(water.At({5, 0}).bubbleInfo), "S");
}

TEST(Effects, AGroupPopsRingByRingAndASunGoesFirst) {
    // The ball touches the sun and a red. The sun's rays reach the green, and a red of the group's second
    // ring.
    Level level{"R R R G . B / . R Sun"};
    // The leases are taken before the shot because the cells are emptied during the turn. The
    // times have to be read between `WaitForMatch` and `FinishTurn`, while the pieces still exist.
    const Lease<Bubble> sun = level.At({2, 1}), lit = level.At({3, 0});
    const Lease<Bubble> near = level.At({1, 1}), reached = level.At({2, 0}), far = level.At({0, 0});
    level.Fire("R", {2, 2});
    level.WaitForMatch();
    EXPECT_FLOAT_EQ(near->effectTime, 0);
    // Rings are 0.05 apart and counted from the ball: {1, 1} is in the first at 0, {2, 0} in the
    // second at 0.05, and {0, 0} in the third at 0.1.
    EXPECT_FLOAT_EQ(far->effectTime, 0.1f);
    // The sun goes off a ring ahead of the pops, so that its rays start with the group's first ring; a red
    // that it reaches keeps its own ring.
    EXPECT_FLOAT_EQ(lit->effectTime, 0);
    EXPECT_FLOAT_EQ(reached->effectTime, 0.05f);
    EXPECT_EQ(sun->state, BubbleState::Sun);
    // The red keeps the time of its ring in the group, yet the sun is still recorded as what hit
    // it.
    EXPECT_EQ(reached->hitBubble, sun);
    level.FinishTurn();
    EXPECT_EQ(level.Board(), ". . . . . B");
}

TEST(Effects, WhiteWithNoColourLeftOnTheBoardTakesOneOfTheLevels) {
    Level level{". . w R", {.colors = {4}}};
    // The rainbow takes the only red, so just the white is left and the board offers no colour.
    // With a single colour in the level's list the pick is certain: 4 is `P`.
    level.Land("Rainbow", {4, 0});
    EXPECT_EQ(level.Board(), ". . P");
}

TEST(Effects, TheComboGrowsWithEveryPoppingTurnInARow) {
    Level level{"R R G G B B Y Stone:1 P P"};
    // Each of these turns pops three pieces, worth 30, times its place in the row: 30, 60 and 90.
    level.Land("R", {0, 1});
    level.Land("G", {2, 1});
    level.Land("B", {4, 1});
    EXPECT_EQ(level.Score(), 30 + 60 + 90);
    // A ball that only cracks a stone pops nothing, and ends the row.
    level.Land("S", {7, 1});
    // Had the row gone on, these three would have paid 120; 30 shows that the count began again.
    level.Land("P", {8, 1});
    EXPECT_EQ(level.Score(), 180 + 30);
}

// The points that float over the board, added up.
int ShownPoints(const Level& level) {
    int points = 0;
    // Only popups that still exist are found, so the sum equals the score just as long as none has
    // faded. `std::stoi` throws on a text that does not start with a number.
    for (const Score* popup : level->Owner().GetAllBelow<Score>()) points += std::stoi(popup->text->Text());
    return points;
}

// The ball lands between ice or ink and a red bubble, beside a line burster whose line sets off a bomb. The
// cover's points come as late as ever, though the piece under it has popped meanwhile.
TEST(Effects, APieceThatPopsAgainStillScoresItsCoverInTime) {
    // Until the cover's points, every popup still floats.
    constexpr float kBeforeTheCover = 0.45f;
    // The two waits together put the cover's points between 0.45 and 0.55 seconds after the match.
    constexpr float kAfterIt = 0.1f;
    const struct {
        const char* board;
        int beforeTheCover, score;
    } cases[] = {
        // The ball, the red, the burster, the bomb and the ice again; the crack.
        {"G . . . . Ice:R R / . . . Bomb LineBurster", 50, 50 + 10},
        // The ball, the red and the inked bubble; the peel.
        {"G . . . . Ink:R R", 30, 30 + 10},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.board);
        // `FireAt` shoots the ball that the level deals, so the start colour 0 is what makes it
        // red.
        Level level{test.board, {.colors = {0, 1}, .startColors = {0}, .world = {.hasPicture = true}}};
        level.FireAt(89);
        level.WaitForMatch();
        level.world.Wait(kBeforeTheCover);
        EXPECT_EQ(level.Score(), test.beforeTheCover);
        level.world.Wait(kAfterIt);
        EXPECT_EQ(level.Score(), test.score);
        // The popups must add up to the score as well, so a cover that is paid without being
        // shown, or shown without being paid, fails here.
        EXPECT_EQ(ShownPoints(level), test.score);

        level.FinishTurn();
        // The rest of the turn may add nothing, which catches a cover that is paid a second time.
        EXPECT_EQ(level.Score(), test.score);
        EXPECT_EQ(level.Board(), "G");
        EXPECT_EQ(level.StrayCount(), 0);
    }
}

// Records each report as text. Without an icon it wants nothing and returns -1; with one it takes
// every bubble for quest 0.
class Quests : public QuestLink {
public:
    int Collect(BubbleType type, int color) override {
        // The first report is recorded and the second throws. Nothing is added after that, so
        // every later report throws too while the flag is set.
        if (isBroken && counted.size() == 1) throw std::runtime_error("no quests today");
        // A negative colour means that the piece has none to report: a red bubble gives `Normal0`,
        // a chain just `Chain`.
        counted.push_back(std::string(BubbleTypeName(type)) + (color < 0 ? "" : std::to_string(color)));
        return icon ? 0 : -1;
    }
    Image* Icon(int) override { return icon; }
    // Reads through the icon, so it may be called only when one is set. The result is the icon's
    // parent, which in the flight test is the banner.
    Object* FlightCanvas() override { return icon->Owner().Parent(); }
    void AnimateHideUI() override {}
    void AnimateShowUI() override {}

    std::vector<std::string> counted;
    bool isBroken = false;
    // With one, every bubble is wanted.
    Image* icon = nullptr;
};

TEST(Effects, EachWantedBubbleFliesToItsQuestAndIsGivenBack) {
    Level level{"R R G"};
    Object& banner = Object::Create("Banner").Add<Canvas>(10, level->stage.viewCamera).Owner();
    const auto quests = std::make_shared<Quests>();
    quests->icon = &Image::Create(banner, "b_red", {200, 500});
    level.world->Provide<QuestLink>(quests);
    level.Fire("R", {0, 1});
    level.WaitForMatch();
    // The waits stand on either side of the arrival: after 0.9 seconds the copies are almost at
    // the icon, and 0.2 seconds later they must be gone.
    level.world.Wait(0.9f);
    const auto copies = banner.GetAllBelow<BubbleRect>();
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_LT(glm::distance(copies[0]->Owner().LocalPosition(), quests->icon->Owner().LocalPosition()), 5);
    level.world.Wait(0.2f);
    EXPECT_TRUE(banner.GetAllBelow<BubbleRect>().empty());
}

TEST(Effects, QuestsHearOfEveryKindAndColour) {
    using Counts = std::vector<std::string>;
    // In the first row the ball and the chained red give `Normal0` twice, next to the chain, the
    // cracked ice and the coloured white. The iced red stays on the board and is not reported.
    const std::pair<const char*, Counts> cases[] = {
        {"Chain:R Ice:R w Y", {"Normal0", "Chain", "Normal0", "Ice", "White"}},
        {"Stone:0 Cloud:G", {"Stone", "Cloud"}},
        {"Sun Ice:B Y", {"Sun", "Ice", "Normal2", "Normal0"}},
        {"Sun GB Y", {"Sun", "Normal1", "Normal2", "Normal0"}},
    };
    for (const auto& [board, counts] : cases) {
        Level level{board};
        const auto quests = std::make_shared<Quests>();
        level.world->Provide<QuestLink>(quests);
        level.Land("R", {0, 1});
        // The order of reports is left open, but repeats count: two `Normal0` in the list need
        // exactly two reports.
        EXPECT_THAT(quests->counted, testing::UnorderedElementsAreArray(counts)) << board;
    }
}

// A day's missions for one kind, or green, and for red, each counting as the daily quests do: a kind whatever
// its colour, a colour only for a plain bubble, and the first mission that wants a bubble takes it.
class Missions : public QuestLink {
public:
    explicit Missions(BubbleType kind)
        : wanted{{{kind, kind == BubbleType::Normal ? kGreen : -1}, {BubbleType::Normal, kRed}}} {}

    // Returns the slot of the mission that took the bubble, or -1. For a red with an ice mission,
    // slot 0 fails on the kind and slot 1 takes it; a green then matches neither.
    int Collect(BubbleType type, int color) override {
        for (int slot = 0; slot < std::ssize(wanted); ++slot) {
            const auto [kind, wantedColor] = wanted[slot];
            if (type != kind || (type == BubbleType::Normal && color != wantedColor)) continue;
            ++counts[slot];
            return slot;
        }
        return -1;
    }
    // A slot can be returned here although there is no icon, so wanted bubbles are also tested
    // with nothing to fly to.
    Image* Icon(int) override { return nullptr; }
    Object* FlightCanvas() override { return nullptr; }
    void AnimateHideUI() override {}
    void AnimateShowUI() override {}

    static constexpr int kRed = 0;
    static constexpr int kGreen = 1;
    // Shares its indices with `counts`: slot 0 is the kind under test and slot 1 is red. The order
    // matters because the first match wins.
    std::array<std::pair<BubbleType, int>, 2> wanted;
    std::array<int, 2> counts{};
};

TEST(Effects, AMissionCountsEachBubbleThatGoesOnce) {
    using enum BubbleType;
    const struct {
        const char* board;
        const char* ball;
        Point cell;
        // `Normal` for green.
        BubbleType kind;
        // Expected in slot 0. For `RG G G` hit by a rainbow it is 3, the two greens and the green
        // half of the first bubble, whose red half makes `redCount` 1.
        int kindCount;
        // The shot ball and the group's own reds count too.
        int redCount;
    } cases[] = {
        // A group cracks the ice, colours the white and takes one colour of two, and these stay; the rest
        // counts when they go.
        {"Ice:R R G", "R", {0, 1}, Ice, 1, 2},
        {"w R R G", "R", {1, 1}, White, 1, 3},
        {"Chain:R R G", "R", {0, 1}, Chain, 1, 3},
        {"Stone:0 R R", "R", {0, 1}, Stone, 1, 3},
        {"R R Cloud:R", "R", {0, 1}, Cloud, 1, 4},
        {"RG R G", "R", {0, 1}, Normal, 0, 3},
        // A rainbow's groups take the ice and its bubble, and both colours of two.
        {"Ice:R R G", "Rainbow", {0, 1}, Ice, 1, 2},
        {"RG G G", "Rainbow", {0, 1}, Normal, 3, 1},
        {"Ice:R G G", "Bomb", {0, 1}, Ice, 1, 1},
        {"w G G", "Bomb", {0, 1}, White, 1, 0},
        {"Chain:R G G", "Bomb", {0, 1}, Chain, 1, 1},
        {"Stone:1 G G", "Bomb", {0, 1}, Stone, 1, 0},
        {"Cloud:R G G", "Bomb", {0, 1}, Cloud, 1, 1},
        // Of a bubble's two colours, only the first that a mission wants counts.
        {"RG B B", "Bomb", {0, 1}, Normal, 0, 1},
        {"G G G / Ice:R", "LineBurster", {1, 1}, Ice, 1, 1},
        {"G G G / w", "LineBurster", {1, 1}, White, 1, 0},
        {"G G G / Chain:R", "LineBurster", {1, 1}, Chain, 1, 1},
        {"G G G / Stone:1", "LineBurster", {1, 1}, Stone, 1, 0},
        {"G G G / Cloud:R", "LineBurster", {1, 1}, Cloud, 1, 1},
        {"G G G / RG", "LineBurster", {1, 1}, Normal, 0, 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("{} by {}", test.board, test.ball));
        Level level{test.board};
        // New missions for each row, so that both counts start from zero.
        const auto missions = std::make_shared<Missions>(test.kind);
        level.world->Provide<QuestLink>(missions);
        level.Land(test.ball, test.cell);
        EXPECT_EQ(missions->counts[0], test.kindCount);
        EXPECT_EQ(missions->counts[1], test.redCount);
    }
}

TEST(Effects, AFailureInTheChainIsReportedAndPlayGoesOn) {
    Level level{"R R R G"};
    const auto quests = std::make_shared<Quests>();
    quests->isBroken = true;
    level.world->Provide<QuestLink>(quests);
    level.Land("R", {0, 1});
    // Exactly one bug is expected, although any further report in that turn would have thrown as
    // well.
    EXPECT_EQ(AppState::Get().flurryHelper.BugCount(), 1);
    EXPECT_FALSE(level.world.TakeErrors().empty());

    quests->isBroken = false;
    // The same cell is used again, so the failed turn must have left it free and the puzzle ready
    // for a shot.
    level.Land("R", {0, 1});
    EXPECT_EQ(level.Board(), ". . . G");
    EXPECT_EQ(level.StrayCount(), 0);
}

}  // namespace
