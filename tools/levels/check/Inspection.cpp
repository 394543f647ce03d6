/*
 * Gathers the faults of a catalogue as lines of text, beginning with those that reading the
 * difficulty table left behind. Each entry is then looked at by itself, each feature is followed
 * through the levels once for each data set, and the classes are counted against what the modes
 * ask for. A level or a feature gives at most one line, its first fault, so mending it can bring
 * up another. The walk through the levels relies on the entries being in rising order within a
 * data set.
 */
#include "tools/levels/check/Inspection.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/levels/DesignRules.h"
#include "data/levels/LevelValidation.h"
#include "editor/levels/ExcludedLevels.h"
#include "tools/levels/boards/Sketch.h"
#include "tools/levels/output/Catalogue.h"
#include "tools/levels/plan/KindSchedule.h"
#include "tools/levels/plan/Progress.h"

namespace {

using Faults = std::vector<std::string>;
using Entry = Catalogue::Entry;

// A treasure hunt hides up to twelve coins in plain bubbles.
constexpr int kFewestPlainBubbles = 20;
// Counted in level numbers. The six quest kinds take turns, so a kind that misses two turns in a
// row is back after 18 levels and passes, while three misses make 24.
constexpr int kLongestQuestWait = 20;
constexpr int kLongestWait = 400;

// What time attack and treasure hunt can draw from when they first ask for a class, and when they stop
// drawing from the first hundred levels. Each count is twice what one draw takes, so that there is a choice.
struct Demand {
    // Both ends belong to the range.
    int firstLevel;
    int lastLevel;
    // Index 0 is class 1. A zero asks for nothing, and class 0 has no place here.
    int counts[Progress::kClasses];
};

// clang-format off
constexpr Demand kDemands[] = {
    {  1,  90, {14,  4, 0, 0, 0}},
    {  1, 190, {14,  8, 2, 0, 0}},
    {101, 400, {14,  8, 4, 0, 0}},
    {101, 790, {14, 10, 8, 4, 0}},
};
// clang-format on

std::optional<std::string> FaultOf(const Catalogue& catalogue, int index) {
    const Entry& entry = catalogue.entries[index];
    const LevelData& level = entry.level;
    if (auto fault = FindLevelFault(level)) return fault;

    const Sketch sketch(level.bubbles);
    if (!sketch.Floating().empty()) return "something floats";
    if (!sketch.WalledIn().empty()) return "a colour is walled in";
    if (std::ranges::count(level.bubbles, BubbleType::Normal, &BubbleData::t) < kFewestPlainBubbles)
        return "it has too few plain bubbles";
    // Both levels of a pair are reported, each naming the other, and a board shared by sets A and
    // B counts as well.
    if (const Entry* twin = catalogue.TwinOf(index)) return "it has the board of level " + twin->Name();

    const BoardCondition& rules = level.boardCondition;
    if (rules.moveCount < Progress::kFewestMoves || rules.moveCount > Progress::kMostMoves)
        return fmt::format("it has {} moves", rules.moveCount);
    const std::vector<int>& stars = rules.starScore;
    // The size is tested first, so that no score is read from a list of the wrong length. The
    // scores have to rise strictly.
    if (stars.size() != LevelData::kMaxStars || stars[0] != GetStar1Score(level) || stars[1] <= stars[0] ||
        stars[2] <= stars[1])
        return "its star scores are wrong";
    const bool hasClass = entry.difficultyClass >= 1 && entry.difficultyClass <= Progress::kClasses;
    // A level that the modes leave out must have class 0, and any other a class from 1 to
    // kClasses.
    if (IsExcludedFromModes(level.levelNumber) ? entry.difficultyClass != 0 : !hasClass)
        return fmt::format("it has class {}", entry.difficultyClass);
    return std::nullopt;
}

// As a player of one data set meets the feature.
std::optional<std::string> FaultOf(const Catalogue& catalogue, const Feature& feature,
                                   std::string_view dataSet) {
    // Zero means not met yet, which works because levels count from 1.
    int lastSeen = 0;
    std::vector<BubbleType> unseen = feature.kinds;
    for (const Entry& entry : catalogue.entries) {
        // An entry without a data set belongs to both. Skipping the other set keeps the numbers
        // from starting over at 1 halfway.
        if (!entry.dataSet.empty() && entry.dataSet != dataSet) continue;
        const int number = entry.level.levelNumber;
        for (const BubbleData& bubble : entry.level.bubbles) {
            if (std::ranges::count(feature.kinds, bubble.t) == 0) continue;
            std::erase(unseen, bubble.t);
            lastSeen = number;
        }
        // These tests come after the bubbles of the level are counted, so a level that has the
        // feature resets its own wait. As every level is tested, a long gap shows at the first
        // level past the limit: a quest kind last seen in 100 may be absent in 120 but not in 121.
        if (lastSeen > 0 && number < feature.firstLevel) return "comes early, in level " + entry.Name();
        if (lastSeen == 0 && number == feature.firstLevel)
            return "is missing from its first level, " + entry.Name();
        if (lastSeen > 0 && number - lastSeen > (feature.isQuest ? kLongestQuestWait : kLongestWait))
            return fmt::format("stays away too long after level {}", lastSeen);
    }
    // A feature with several kinds, such as Lock and Unlock, needs each of them somewhere, though
    // not in the same level.
    if (!unseen.empty()) return fmt::format("never comes as {}", BubbleTypeName(unseen.front()));
    return std::nullopt;
}

// Set B is left out, as its levels carry the same numbers as those of set A and would count twice.
// The second demand, for one, wants 14 levels of class 1, 8 of class 2 and 2 of class 3 among
// levels 1 to 190.
void InspectDemand(const Catalogue& catalogue, const Demand& demand, Faults& faults) {
    for (int difficultyClass = 1; difficultyClass <= Progress::kClasses; ++difficultyClass) {
        const auto count = std::ranges::count_if(catalogue.entries, [&](const Entry& entry) {
            const int number = entry.level.levelNumber;
            return entry.difficultyClass == difficultyClass && entry.dataSet != Catalogue::kDataSets.back() &&
                   number >= demand.firstLevel && number <= demand.lastLevel;
        });
        if (count < demand.counts[difficultyClass - 1])
            faults.push_back(fmt::format("levels {} to {} have only {} of class {}", demand.firstLevel,
                                         demand.lastLevel, count, difficultyClass));
    }
}

}  // namespace

Faults Inspect(const Catalogue& catalogue) {
    Faults faults = catalogue.tableFaults;
    // The opening levels are there twice, once for each data set.
    if (std::ssize(catalogue.entries) != Progress::kLevels + Progress::kOpeningLevels)
        faults.push_back(fmt::format("there are {} levels in the files", catalogue.entries.size()));
    for (int index = 0; index < std::ssize(catalogue.entries); ++index) {
        if (const auto fault = FaultOf(catalogue, index))
            faults.push_back(fmt::format("level {}: {}", catalogue.entries[index].Name(), *fault));
    }
    for (const char* dataSet : Catalogue::kDataSets) {
        for (const Feature& feature : KindSchedule::All()) {
            if (const auto fault = FaultOf(catalogue, feature, dataSet))
                faults.push_back(
                    fmt::format("set {}: {} {}", dataSet, BubbleTypeName(feature.kinds.front()), *fault));
        }
    }
    for (const Demand& demand : kDemands) InspectDemand(catalogue, demand, faults);
    return faults;
}
