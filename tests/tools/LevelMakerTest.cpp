/*
 * Tests how levels are made, from the text files of a design to finished boards and their move
 * limits. The early tests feed small texts and sketches to the parsers and board helpers, where
 * the expected result can be worked out by hand. The later ones make real levels from the shipped
 * motifs, play them with fixed seeds and check that the results can be repeated. Those need the
 * design folder beside the test program.
 */
#include <gmock/gmock.h>

#include <atomic>

#include "data/levels/LevelValidation.h"
#include "engine/storage/DiskFiles.h"
#include "platform/system/Folders.h"
#include "tests/puzzle/support/BoardText.h"
#include "tools/levels/Jobs.h"
#include "tools/levels/Maker.h"
#include "tools/levels/boards/BoardMaker.h"
#include "tools/levels/boards/Opening.h"
#include "tools/levels/boards/Ropes.h"
#include "tools/levels/plan/KindSchedule.h"
#include "tools/levels/play/Sample.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

std::string Sources() {
    return Folders::BesideProgram("design") + "/levels";
}

// The second argument is the name that the book puts before the line number in its errors. A file
// that cannot be read ends the test here, since value() throws on an empty optional.
MotifBook ShippedMotifs() {
    return {DiskFiles().Read(Sources() + "/motifs.txt").value(), "motifs.txt"};
}

TEST(LevelSources, AMistakeIsNamedWithItsPlace) {
    const std::pair<const char*, const char*> motifs[] = {
        {"[shape a]\nooooooooooo\nooooooooooo", "file:3: 11 cells in a line of 10"},
        {"# note\n[shape a]\nooooo?ooooo", "file:3: '?'"},
        {"ooooooooooo", "file:1: cells before"},
        {"[blob a]\nooooooooooo", "\"blob\""},
        {"[picture a]\nRRRRRRRRRRR", "there is no shape"},
    };
    for (const auto& [text, message] : motifs)
        EXPECT_THAT([text = text] { MotifBook(text, "file"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(message)));

    // In the first text the R at (5, 1) has nothing at (5, 0) or (6, 0) to hang from. In the
    // second, level 2 exists only for data set B, while A is asked for.
    const std::pair<const char*, const char*> openings[] = {
        {"[A 1 R]\nRR.........\n.....R....", "level A 1 floats at (5, 1)"},
        {"[A 1 R]\nRR.........\n[B 2 R]\nRR.........", "level A 2 is missing"},
    };
    for (const auto& [text, message] : openings)
        EXPECT_THAT([text = text] { ReadOpening(text, "file", "A"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(message)));
}

TEST(Sketch, KnowsWhatFloatsAndWhatIsWalledIn) {
    // The G has no neighbour above it and floats. The chain holds itself and the B beside it,
    // though nothing connects them to the top, so neither is listed.
    EXPECT_EQ(Sketch(BoardText::Parse("R / . . . G / . . . . . . . Chain:B B")).Floating(),
              (Sketch::Points{{3, 1}}));
    // The corner bubble touches only the cells to its right and below it. With metal in both it is
    // shut in, while a stone in one of them still counts as a way through.
    EXPECT_EQ(Sketch(BoardText::Parse("R Metal G / Metal")).WalledIn(), (Sketch::Points{{0, 0}}));
    EXPECT_THAT(Sketch(BoardText::Parse("R Metal G / Stone:1")).WalledIn(), IsEmpty());
}

TEST(Sketch, ARopeIsShortSymmetricAndOfAColorOfItsOwn) {
    Sketch sketch(BoardText::Parse("R R R R R R R R R R R / . / . / . . . . G G"));
    Random random(1);
    // Red is above the rope and green below it, which leaves blue as the only one of the three
    // colours that touches neither. The rope mirrors itself about the middle: cells 4 and 5 in a
    // line of 10, then cell 5 in a line of 11.
    HangOnRopes(sketch, {0, 1, 2}, random);
    EXPECT_EQ(sketch.Bubbles(),
              BoardText::Parse("R R R R R R R R R R R / . . . . B B / . . . . . B / . . . . G G"));
}

TEST(BoardMaker, DrawsEveryFeatureSoundlyOnItsFirstScreen) {
    const MotifBook book = ShippedMotifs();
    for (const Feature& feature : KindSchedule::All()) {
        // The levels of the opening are drawn by hand and read by ReadOpening, so the board maker
        // is not asked for them.
        if (feature.firstLevel <= Progress::kOpeningLevels) continue;
        SCOPED_TRACE(feature.firstLevel);
        for (const int heft : {-5, 0, 5}) {
            const LevelData level = BoardMaker::Make(book, feature.firstLevel, heft, 7);
            EXPECT_EQ(FindLevelFault(level), std::nullopt);
            EXPECT_THAT(Sketch(level.bubbles).Floating(), IsEmpty());
            EXPECT_TRUE(std::ranges::any_of(level.bubbles, [&](const BubbleData& bubble) {
                return std::ranges::count(feature.kinds, bubble.t) > 0 &&
                       bubble.y >= level.bubbles.back().y - 10;
            }));
        }
    }
}

// All tuning rests on this. Levels 681 and 761 are full of plus and of minus bubbles.
TEST(Playtest, AnUnlimitedPlayForetellsTheSamePlayUnderALimit) {
    const MotifBook book = ShippedMotifs();
    for (const int number : {50, 681, 761}) {
        LevelData level = BoardMaker::Make(book, number, 0, 3);
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(testing::Message() << "level " << number << ", seed " << seed);
            // A new Playtest with the same seed starts each play, so that the free and the limited
            // play get the same random draws. The limit set further down is still in the level
            // when the next seed comes round, so a free play must not depend on it.
            const Outcome free = Playtest(seed).PlayUnlimited(level);
            ASSERT_TRUE(free.isWon);

            BoardCondition& rules = level.boardCondition;
            rules.moveCount = free.leastMoves + 1;
            const Outcome limited = Playtest(seed).Play(level);
            EXPECT_TRUE(limited.isWon);
            EXPECT_EQ(limited.score, free.ScoreWithin(rules.moveCount));

            // Three moves fewer than the least that won must lose. Limits just under that least
            // are not tested.
            rules.moveCount = free.leastMoves - 3;
            EXPECT_FALSE(Playtest(seed).Play(level).isWon);
        }
    }
}

TEST(Sample, GivesTheWinRateAndScoresOfEveryLimit) {
    const Sample sample{{{.isWon = true, .score = 1000, .leastMoves = 10, .movesSpent = 10},
                         {.isWon = true, .score = 1200, .leastMoves = 12, .movesSpent = 12},
                         {.isWon = true, .score = 9000, .leastMoves = 20, .movesSpent = 20},
                         {.isWon = false, .leastMoves = 5}}};
    // With 12 moves the plays that needed 10 and 12 are won, which is 2 of 4.
    EXPECT_EQ(sample.WinRate(12), 0.5);
    // Three wins of four give 0.75, and the third win needs 20 moves. A rate of 0.8 would need the
    // lost play as well, so the answer goes beyond the greatest limit allowed.
    EXPECT_EQ(sample.LimitFor(0.7), 20);
    EXPECT_GT(sample.LimitFor(0.8), Progress::kMostMoves);
    // Only the two plays won within 12 moves count, so the 9000 is left out. The second spent all
    // 12 and keeps its 1200, while the first has two moves left, which raise its 1000 to 1300.
    EXPECT_EQ(sample.ScoreAbove(0.1, 12), 1200);
    EXPECT_EQ(sample.ScoreAbove(0.6, 12), 1300);
}

TEST(LevelMakerThreads, ALevelDependsOnTheSeedAndOnNothingElse) {
    DiskFiles files;
    const auto make = [&](std::uint64_t seed, int first, int last) {
        Catalogue catalogue;
        MakeLevels(files, {Sources(), seed, first, last}, catalogue);
        return std::ranges::find(catalogue.entries, "22", &Catalogue::Entry::Name)->level;
    };
    // If level 22 drew from a random stream shared with its neighbours, making level 21 first
    // would change it. The last check makes sure that the seed is not simply ignored.
    const LevelData amongOthers = make(1, 21, 23);
    const LevelData alone = make(1, 22, 22);
    EXPECT_EQ(alone.bubbles, amongOthers.bubbles);
    EXPECT_EQ(alone.boardCondition, amongOthers.boardCondition);
    EXPECT_NE(make(2, 22, 22).bubbles, alone.bubbles);
}

TEST(LevelMakerThreads, AFailedJobEndsTheRunWithItsError) {
    // Jobs may run on several threads at once, hence the atomic. The numbers 0 to 99 add up to
    // 4950, so a job left out or numbered from 1 would show.
    std::atomic<int> sum = 0;
    RunJobs("", 100, [&](int job) { sum += job; });
    EXPECT_EQ(sum, 4950);

    const auto failing = [](int job) {
        if (job == 7) throw std::runtime_error("job 7");
    };
    EXPECT_THAT([&] { RunJobs("", 100, failing); }, ThrowsMessage<std::runtime_error>("job 7"));
}

}  // namespace
