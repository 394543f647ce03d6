#include "tools/levels/play/Tuner.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "data/levels/DesignRules.h"
#include "editor/levels/ExcludedLevels.h"
#include "tools/levels/boards/BoardMaker.h"

namespace {

using Progress::kFewestMoves;
using Progress::kMostMoves;

// A few plays weed out the boards that are far off. Hard levels get more, since none may slip under the
// floor.
constexpr int kProbePlays = 8;
constexpr int kPlays = 100;
constexpr int kHardPlays = 600;
constexpr int kOpeningPlays = 400;
constexpr double kHardBelow = 0.4;

constexpr int kMostBoards = 60;
constexpr int kMostHeft = 5;
// How much more often than planned a level may be won under the lowest limit.
constexpr double kSlack = 0.06;
// A board that leaves the bot stuck more often than this is lost by bad luck, not by bad aim.
constexpr double kMostStuck = 0.15;
// A level that is meant as a rest has moves to spare, so that it is one for a weaker player too.
constexpr double kRestFrom = 0.9;
constexpr int kRestMargin = 3;
// A beginner is slower than the bot.
constexpr int kOpeningMargin = 6;
constexpr int kFewestOpeningMoves = 20;

constexpr double kBelowSecondStar = 0.15;
constexpr double kBelowThirdStar = 0.66;
// Where the bot's scores lie close together, the second star still keeps its distance from the third.
constexpr double kMostOfThirdStar = 0.8;
constexpr int kStarStep = 50;

// The limit whose win rate is nearest to the target, and safely above the floor.
int ChooseLimit(const Sample& sample, double target) {
    int limit = sample.LimitFor(target);
    if (target - sample.WinRate(limit - 1) < sample.WinRate(limit) - target) --limit;
    while (limit <= kMostMoves && sample.SafeWinRate(limit) < Progress::LowestWinRate(Progress::kClasses))
        ++limit;
    return std::max(limit, kFewestMoves) + (target >= kRestFrom ? kRestMargin : 0);
}

Catalogue::Entry Settle(Catalogue::Entry entry, const Sample& sample, int limit) {
    const auto starAt = [](double score, int lastStar) {
        return std::max(static_cast<int>(score), lastStar + kStarStep) / kStarStep * kStarStep;
    };
    const double best = sample.ScoreAbove(kBelowThirdStar, limit);
    const double usual = sample.ScoreAbove(kBelowSecondStar, limit);
    const int first = GetStar1Score(entry.level);
    const int second = starAt(std::min(usual, best * kMostOfThirdStar), first);
    entry.level.boardCondition.moveCount = limit;
    entry.level.boardCondition.starScore = {first, second, starAt(best, second)};
    entry.difficultyClass =
        IsExcludedFromModes(entry.level.levelNumber) ? 0 : Progress::ClassOf(sample.WinRate(limit));
    return entry;
}

}  // namespace

Catalogue::Entry Tuner::TuneOpening(Catalogue::Entry entry) {
    Sample sample;
    Extend(sample, entry.level, kOpeningPlays);
    const int limit = sample.LimitFor(Progress::TargetWinRate(entry.level.levelNumber)) + kOpeningMargin;
    if (limit > kMostMoves)
        throw std::runtime_error(fmt::format("level {} is too hard for the opening", entry.Name()));
    return Settle(std::move(entry), sample, std::max(limit, kFewestOpeningMoves));
}

Catalogue::Entry Tuner::MakeLevel(const MotifBook& book, int levelNumber) {
    const double target = Progress::TargetWinRate(levelNumber);
    int heft = 0;
    for (int board = 0; board < kMostBoards; ++board) {
        LevelData level = BoardMaker::Make(book, levelNumber, heft, random.Next());
        Sample sample;
        Verdict verdict = Verdict::Fit;
        for (const int plays : {kProbePlays, target < kHardBelow ? kHardPlays : kPlays}) {
            if (verdict != Verdict::Fit) break;
            Extend(sample, level, plays);
            verdict = Judge(sample, levelNumber);
        }
        const int limit = ChooseLimit(sample, target);
        if (verdict == Verdict::Fit && limit <= kMostMoves) return Settle({std::move(level)}, sample, limit);
        heft = std::clamp(heft + (verdict == Verdict::TooLight ? 1 : -1), -kMostHeft, kMostHeft);
    }
    throw std::runtime_error(fmt::format("none of {} boards fits level {}", kMostBoards, levelNumber));
}

Tuner::Verdict Tuner::Judge(const Sample& sample, int levelNumber) {
    const double target = Progress::TargetWinRate(levelNumber);
    if (sample.WinRate(kMostMoves) < std::max(target, 1 - kMostStuck)) return Verdict::TooHeavy;
    const bool isTooEasy = target < kRestFrom && sample.WinRate(kFewestMoves) > target + kSlack;
    return isTooEasy || sample.LimitFor(0.5) < Progress::FewestUsualMoves(levelNumber) ? Verdict::TooLight
                                                                                       : Verdict::Fit;
}

void Tuner::Extend(Sample& sample, const LevelData& level, int plays) {
    while (std::ssize(sample.plays) < plays) sample.plays.push_back(playtest.PlayUnlimited(level));
}
