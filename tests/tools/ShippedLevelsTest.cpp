/*
 * Checks the levels in the game's assets as they ship. They must pass inspection, match the
 * hand-drawn opening, be won about as often as their classes promise and leave room for what the
 * opening levels teach. Two helpers fire the first ball over a range of aims and report the best
 * or worst result. Damage is done only to catalogues in memory, so the assets stay as they are.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/storage/DiskFiles.h"
#include "engine/storage/MemoryFiles.h"
#include "platform/system/Folders.h"
#include "tests/puzzle/support/Level.h"
#include "tools/levels/boards/Opening.h"
#include "tools/levels/check/Inspection.h"
#include "tools/levels/check/Replay.h"
#include "tools/levels/plan/Progress.h"
#include "tools/levels/play/Playtest.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

Catalogue Shipped() {
    DiskFiles files;
    return Catalogue::Read(files, Folders::Assets() + "/Data");
}

Catalogue::Entry& Find(Catalogue& catalogue, std::string_view name) {
    return *std::ranges::find(catalogue.entries, name, &Catalogue::Entry::Name);
}

// The first package as its designer drew it.
std::vector<LevelData> Opening(std::string_view dataSet) {
    // The path goes to ReadOpening along with the text, so that an error can name the file.
    const std::string path = Folders::BesideProgram("design") + "/levels/opening.txt";
    return ReadOpening(DiskFiles().Read(path).value(), path, dataSet);
}

// The most bubbles that the first ball can drop, over a range of aims.
int MostDropped(const LevelData& data, float fromDegrees, float toDegrees) {
    // This board is only a placeholder, since each aim loads the level under test afresh. Without
    // that, one shot would meet the holes left by the last.
    Level level("R");
    int most = 0;
    // Added once, before the loop, and shared by all aims. If no shot drops anything, most simply
    // stays 0.
    level->onPraise.Add([&](int dropped) { most = std::max(most, dropped); });
    // Both ends count: 70 to 110 in steps of 2 makes 21 aims, and 90 to 90 makes one.
    for (float degrees = fromDegrees; degrees <= toDegrees; degrees += 2) {
        level->LoadLevel(data);
        level.WaitForInput();
        level.FireAt(degrees);
        level.FinishTurn();
    }
    return most;
}

// The fewest bubbles that a line burster takes as the first ball, over a range of aims.
int LeastBurst(const LevelData& data, float fromDegrees, float toDegrees) {
    Level level("R");
    // Starts at the greatest int so that the first aim replaces it. An empty range would return
    // that value.
    int least = std::numeric_limits<int>::max();
    for (float degrees = fromDegrees; degrees <= toDegrees; degrees += 2) {
        level->LoadLevel(data);
        level.Arm(BubbleType::LineBurster);
        const int before = level->Grid().GetRemainCount();
        level.FireAt(degrees);
        level.FinishTurn();
        least = std::min(least, before - level->Grid().GetRemainCount());
    }
    return least;
}

TEST(ShippedLevels, PassInspection) {
    Catalogue catalogue = Shipped();
    EXPECT_THAT(Inspect(catalogue), IsEmpty());

    for (const char* dataSet : Catalogue::kDataSets) {
        for (const LevelData& drawn : Opening(dataSet)) {
            // The design numbers its levels within a data set, while the catalogue joins the two,
            // as in "1B".
            const Catalogue::Entry& entry = Find(catalogue, std::to_string(drawn.levelNumber) + dataSet);
            EXPECT_TRUE(entry.level.bubbles == drawn.bubbles)
                << entry.Name() << " has been redrawn but not made again";
        }
    }
}

TEST(ShippedLevels, InspectionFindsDamageThatWasWrittenToTheFiles) {
    Catalogue catalogue = Shipped();
    // Far below the rest of the board, where the bubble has nothing to hang from.
    Find(catalogue, "1B").level.bubbles.push_back({5, 40});
    Find(catalogue, "25").level.bubbles[0].t = BubbleType::Ice;
    Find(catalogue, "30").level.boardCondition.moveCount = 61;
    Find(catalogue, "40").level.boardCondition.starScore[0] += 10;
    BoardCondition& rules = Find(catalogue, "50").level.boardCondition;
    // Finds the lowest colour that the level does not use and makes it the first shot. With
    // colours 0, 1 and 3 that is 2. The loop stops as soon as startColor holds something, so it
    // changes nothing if the level already had a first shot.
    for (int color = 0; rules.startColor.empty(); ++color)
        if (std::ranges::count(rules.color, color) == 0) rules.startColor.push_back(color);
    Find(catalogue, "125").difficultyClass = 1;
    Find(catalogue, "2000").level.bubbles = Find(catalogue, "1999").level.bubbles;
    for (Catalogue::Entry& entry : catalogue.entries) {
        if (entry.difficultyClass == 4) entry.difficultyClass = 3;
    }
    // The damage goes through Write and Read before it is inspected, so a fault that gets lost in
    // the file format also fails the test.
    MemoryFiles files;
    catalogue.Write(files, "/Data");

    const std::vector<std::string> faults = Inspect(Catalogue::Read(files, "/Data"));
    for (const char* fault : {"1B: something floats", "Ice comes early, in level 25", "30: it has 61 moves",
                              "40: its star scores", "50: its first shot", "125: it has class 1",
                              "2000: it has the board of level 1999", "only 0 of class 4"})
        EXPECT_THAT(faults, Contains(HasSubstr(fault)));
}

TEST(ShippedLevels, ASampleIsWonAsOftenAsItsClassesSay) {
    const Catalogue catalogue = Shipped();
    for (const int difficultyClass : {1, 3, 5}) {
        std::vector<Catalogue::Entry> ofClass;
        std::ranges::copy_if(catalogue.entries, std::back_inserter(ofClass),
                             [&](const auto& entry) { return entry.difficultyClass == difficultyClass; });
        // The fixed seed picks the same levels on every run.
        Random(1).Shuffle(ofClass);
        // A class must have at least 12 levels, or resize would fill up the list with blank
        // entries.
        ofClass.resize(12);

        Tally all;
        // Twelve levels at 10 plays make 120 plays. At a win rate of 0.7 the standard deviation is
        // the root of 0.7 * 0.3 / 120, about 0.042, and three of them make the 0.13 below.
        for (const Tally& tally : Replay(ofClass, 10, 1)) all.Add(tally);
        // Three standard deviations of so few plays.
        constexpr double kChance = 0.13;
        // A higher class is won less often, so the lowest rate of the class before is the ceiling
        // for this one. Class 1 has none before it and may be won every time.
        const double highest = difficultyClass == 1 ? 1 : Progress::LowestWinRate(difficultyClass - 1);
        EXPECT_EQ(all.unbeatenLevels, 0);
        EXPECT_EQ(all.winsByStars[0], 0);
        EXPECT_GE(all.WinRate(), Progress::LowestWinRate(difficultyClass) - kChance) << difficultyClass;
        EXPECT_LE(all.WinRate(), highest + kChance) << difficultyClass;
    }
}

TEST(ShippedLevels, TheOpeningGivesItsLessonsRoom) {
    for (const char* dataSet : Catalogue::kDataSets) {
        SCOPED_TRACE(dataSet);
        const std::vector<LevelData> levels = Opening(dataSet);
        // Levels count from 1 and the list from 0. Aims near 90 go straight up and must drop
        // nothing, while the slanted ones on the next line, off a wall, must drop at least 15.
        EXPECT_EQ(MostDropped(levels[4 - 1], 70, 110), 0) << "level 4 can do without a bank shot";
        EXPECT_GE(MostDropped(levels[4 - 1], 40, 60), 15);
        EXPECT_GE(MostDropped(levels[6 - 1], 90, 90), 30);
        // The least is asked for here, because every aim up the middle has to work and not just
        // the best one.
        EXPECT_GE(LeastBurst(levels[17 - 1], 80, 100), 20)
            << "a line burster up the middle clears a barred line";

        // These show a hint after the third shot.
        Playtest playtest(1, TestWorld::kFrame);
        for (const int number : {3, 9, 17, 20}) {
            for (int play = 0; play < 5; ++play)
                EXPECT_GT(playtest.PlayUnlimited(levels[number - 1]).movesSpent, 3) << number;
        }
    }
}

}  // namespace
