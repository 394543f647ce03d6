/*
 * Checks the rules about kinds of bubbles without a board: which kinds have which trait, and how a
 * level's record becomes a definite kind and color. The trait tests compare whole sets of numbers.
 * The draw tests repeat a random draw many times from a fixed seed and compare the set of results,
 * so a missing outcome fails as well as a wrong one.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "board/kinds/BubbleTraits.h"
#include "board/kinds/ColorDraws.h"
#include "engine/core/Random.h"

namespace {

using enum BubbleType;
using Codes = std::set<int>;

// Enough draws for every possible result to turn up at least once; with fewer, a rare one could be
// missed and the sets would differ.
constexpr int kDraws = 400;

// The range also takes in -1 and numbers that no kind uses, so a trait must answer false for
// those.
Codes KindsWith(bool (*trait)(BubbleType)) {
    Codes numbers;
    for (int number = -1; number < 100; ++number) {
        if (trait(static_cast<BubbleType>(number))) numbers.insert(number);
    }
    return numbers;
}

TEST(Traits, EachBelongsToExactlyItsKinds) {
    EXPECT_EQ(KindsWith(IsColorType), (Codes{0, 4, 9, 11, 13, 19, 20, 21, 29, 41, 43, 60, 61, 62}));
    EXPECT_EQ(KindsWith(IsMatchableWithoutColor),
              (Codes{5, 7, 8, 10, 12, 14, 15, 16, 17, 18, 22, 32, 42, 44, 45, 63, 64, 65, 66, 67}));
    EXPECT_EQ(KindsWith(IsBurstShooterBubble),
              (Codes{3, 10, 14, 15, 16, 17, 18, 30, 42, 44, 45, 63, 64, 65, 66, 67}));
    EXPECT_EQ(KindsWith(IsSpecialBubble), (Codes{5, 7, 8, 12, 22, 45}));
    EXPECT_EQ(KindsWith(IsStoneBubble), (Codes{10, 14, 15, 16, 17, 18}));
    EXPECT_EQ(KindsWith(IsBigBubble), (Codes{14, 15, 16, 17, 18, 23, 24}));
    EXPECT_EQ(KindsWith([](BubbleType kind) { return IsDestroyByItem(kind) && !IsDestroyType(kind); }),
              (Codes{1, 3, 21, 23, 24, 30, 31, 33, 40}));
    // The comparison is true where a kind has a name but items cannot destroy it, or the other way
    // round. So for all numbers but 34 and 39, having a name and being destroyed by items go
    // together.
    EXPECT_EQ(
        KindsWith([](BubbleType kind) { return IsDestroyByItem(kind) == BubbleTypeName(kind).empty(); }),
        (Codes{34, 39}));
}

// Codes from 6 up stand for groups: 6 takes the first group color, 4. In 75 the 7 becomes 0 and
// the 5 stays, and the larger digit goes first, giving 50. In 46 both halves would be 4, so one is
// drawn again and 54 results. A Duo with a single color to choose from becomes a plain bubble.
TEST(ColorDraws, ALevelsCodesResolveToBoardColors) {
    const struct {
        BubbleType kind;
        int code;
        std::vector<int> colors;
        BubbleType resolvedKind;
        Codes resolvedCodes;
    } cases[] = {
        {Normal, 5, {1, 3}, Normal, {5}},
        {Normal, 6, {1, 3}, Normal, {4}},
        {Ice, 99, {1, 3}, Ice, {1, 3}},
        {Shining, 0, {1, 3}, Shining, {1, 3}},
        {Duo, 0, {0, 2, 4}, Normal, {20, 40, 42}},
        {Normal, 13, {1, 3}, Normal, {31}},
        {Normal, 33, {1, 3}, Normal, {31}},
        {Normal, 75, {1, 3}, Normal, {50}},
        {Normal, 46, {4, 4, 5}, Normal, {54}},
        {Duo, 99, {2}, Normal, {2}},
        {Stone, 1, {2, 4}, Stone, {1}},
        {RotationFirecracker, 180, {2, 4}, RotationFirecracker, {0, 60, 120, 180}},
        {RotationFirecracker, 99, {2, 4}, RotationFirecracker, {2, 4}},
    };
    const int groupColors[] = {4, 0, 2, 1};
    Random random(1);
    for (const auto& test : cases) {
        Codes codes;
        for (int draw = 0; draw < kDraws; ++draw) {
            const BubbleData data =
                ResolveRecord({0, 0, test.code, test.kind}, test.colors, groupColors, random);
            ASSERT_EQ(data.t, test.resolvedKind);
            codes.insert(data.c);
        }
        EXPECT_EQ(codes, test.resolvedCodes) << BubbleTypeName(test.kind) << " " << test.code;
    }
}

// The record's own code 5 has no influence. Colored obstacles draw from the level's colors, Stone
// gets 0 or 1, and a Normal result comes with both colors as 42.
TEST(ColorDraws, ARandomBlockerBecomesAnObstacleWithACodeThatSuitsIt) {
    const int colors[] = {2, 4};
    Random random(1);
    std::map<BubbleType, Codes> seen;
    for (int draw = 0; draw < kDraws; ++draw) {
        const BubbleData data = ResolveRecord({0, 0, 5, RandomBlocker}, colors, {}, random);
        seen[data.t].insert(data.c);
    }
    const std::map<BubbleType, Codes> expected{{Chain, {2, 4}}, {Cloud, {2, 4}},  {Ice, {2, 4}},
                                               {Lock, {2, 4}},  {Unlock, {2, 4}}, {Stone, {0, 1}},
                                               {Sun, {0}},      {White, {0}},     {Waterballoon, {0}},
                                               {Normal, {42}},  {Shining, {2, 4}}};
    EXPECT_EQ(seen, expected);
}

TEST(ColorDraws, GroupColorsRepeatOnlyWhenTheLevelsHaveRunOut) {
    const int colors[] = {1, 3, 5};
    Random random(1);
    for (int draw = 0; draw < kDraws; ++draw) {
        const std::vector<int> groups = DrawGroupColors(colors, random);
        ASSERT_EQ(groups.size(), 4u);
        // Four groups are filled from three colors, so the first three must all differ and only
        // the fourth may repeat one.
        ASSERT_EQ(Codes(groups.begin(), groups.begin() + 3), (Codes{1, 3, 5}));
    }
}

// Code 31 with 1, 3 and 5 becomes 51, but with 1 and 3 alone it has no other pair and stays. With
// only 4 to choose from, both halves become 4, which is the plain code 4.
TEST(ColorDraws, PaintChangesTheColorsWheneverItCan) {
    const struct {
        int code;
        std::vector<int> colors;
        Codes painted;
    } cases[] = {
        {2, {2, 4, 5}, {4, 5}}, {2, {2}, {2}}, {31, {1, 3, 5}, {51}}, {31, {1, 3}, {31}}, {31, {4}, {4}}};
    Random random(1);
    for (const auto& test : cases) {
        Codes codes;
        for (int draw = 0; draw < kDraws; ++draw)
            codes.insert(DrawRepaintedCode(test.code, test.colors, random));
        EXPECT_EQ(codes, test.painted);
    }
}

}  // namespace
