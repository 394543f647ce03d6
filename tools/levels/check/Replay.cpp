/*
 * Lets the bot play levels and sums up how it did. Replay makes one tally for each entry, in the
 * order of the entries, and Summarize expects the two lists side by side in that order. Tallies
 * are plain sums, so adding them pools the plays: the rate of a class is its wins over its plays,
 * not a mean of the levels' rates.
 */
#include "tools/levels/check/Replay.h"

#include <fmt/core.h>

#include <algorithm>

#include "tools/levels/Jobs.h"
#include "tools/levels/Seeds.h"
#include "tools/levels/plan/Progress.h"
#include "tools/levels/play/Playtest.h"

namespace {

// A level at the floor of 20 % survives so many once in half a million times.
constexpr int kMostPlaysForAWin = 60;

// One Playtest serves all plays of the level, so the same seed and number of plays are needed to
// get the same tally again.
Tally ReplayLevel(const LevelData& level, int plays, std::uint64_t seed) {
    Playtest playtest(seed);
    Tally tally{.levels = 1, .plays = plays};
    for (int play = 0; play < plays; ++play) {
        const Outcome outcome = playtest.Play(level);
        tally.wins += outcome.isWon;
        tally.winsByStars.at(outcome.stars) += outcome.isWon;
    }
    // The count goes on from `plays`, so 60 is the limit for both loops together: after 40 lost
    // plays there are up to 20 more, after 60 or more none.
    bool isBeaten = tally.wins > 0;
    for (int play = plays; play < kMostPlaysForAWin && !isBeaten; ++play)
        isBeaten = playtest.Play(level).isWon;
    tally.unbeatenLevels = !isBeaten;
    return tally;
}

std::string Row(std::string_view title, const Tally& tally) {
    // The shares are of the wins, not of the plays. With 40 wins, 10 of them with two stars and 6
    // with three, the columns show 40 % and 15 %. The floor of 1 keeps a row without wins from
    // dividing by zero.
    const auto percent = [&](int wins) { return 100.0 * wins / std::max(1, tally.wins); };
    const auto& stars = tally.winsByStars;
    return fmt::format("{:<10}{:>7}{:>8}{:>9.1f} %{:>9.0f} %{:>9.0f} %{:>10}\n", title, tally.levels,
                       tally.plays, 100 * tally.WinRate(), percent(stars[2] + stars[3]), percent(stars[3]),
                       tally.unbeatenLevels);
}

}  // namespace

void Tally::Add(const Tally& other) {
    levels += other.levels;
    unbeatenLevels += other.unbeatenLevels;
    plays += other.plays;
    wins += other.wins;
    for (std::size_t stars = 0; stars < winsByStars.size(); ++stars)
        winsByStars[stars] += other.winsByStars[stars];
}

std::vector<Tally> Replay(std::span<const Catalogue::Entry> entries, int plays, std::uint64_t seed) {
    std::vector<Tally> tallies(entries.size());
    RunJobs("Playing", static_cast<int>(entries.size()), [&](int index) {
        // Each job writes to its own place and takes its seed from its index, so the order in
        // which jobs finish does not matter.
        tallies[index] = ReplayLevel(entries[index].level, plays, SeedFor(SeedUse::Checking, seed, index));
    });
    return tallies;
}

std::string Summarize(std::span<const Catalogue::Entry> entries, std::span<const Tally> tallies) {
    std::array<Tally, Progress::kClasses + 1> byClass;
    Tally opening;
    Tally all;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // A class out of range is a fault of the table, which the inspection names.
        const int difficultyClass = entries[index].difficultyClass;
        if (difficultyClass >= 0 && difficultyClass < std::ssize(byClass))
            byClass[difficultyClass].Add(tallies[index]);
        // An opening level counts here and in its class as well, so the rows do not add up to the
        // last one.
        if (entries[index].level.levelNumber <= Progress::kOpeningLevels) opening.Add(tallies[index]);
        all.Add(tallies[index]);
    }
    // The first width spans the title's 10 and the 7 of the level count, and 11 is a number of 9
    // with its percent sign.
    std::string table = fmt::format("{:>17}{:>8}{:>11}{:>11}{:>11}{:>10}\n", "levels", "plays", "won",
                                    "2+ stars", "3 stars", "unbeaten");
    for (int difficultyClass = 1; difficultyClass <= Progress::kClasses; ++difficultyClass)
        table += Row(fmt::format("class {}", difficultyClass), byClass[difficultyClass]);
    return table + Row("class 0", byClass[0]) + Row("opening", opening) + Row("all", all);
}
