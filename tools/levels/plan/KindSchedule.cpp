/*
 * Decides which features a level shows. Draw takes the new feature of the moment first, then the
 * quest kind whose turn it is, and fills what room is left with weighted random picks. The first
 * two follow from the level number alone, so the random generator matters only for the picks. The
 * features are handed around as pointers into one constant table, which makes comparing addresses
 * enough to tell them apart.
 */
#include "tools/levels/plan/KindSchedule.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "tools/levels/plan/Progress.h"

namespace {

using enum BubbleType;
using Layout = Feature::Layout;

// clang-format off
const Feature kFeatures[] = {
    // first layout       weight quest  kinds
    {   7, Layout::Special, 9, false, {Sun}},
    {   9, Layout::Special, 2, false, {Bomb}},
    {  10, Layout::Wall,    4, false, {Metal}},
    {  17, Layout::Special, 2, false, {LineBurster}},
    {  20, Layout::Special, 2, false, {Rainbow}},
    {  31, Layout::Cover,   4, true,  {White}},
    {  61, Layout::Wall,    4, false, {Spike}},
    {  81, Layout::Cover,   5, true,  {Ice}},
    { 156, Layout::Special, 4, false, {Waterballoon}},
    { 190, Layout::Cover,   5, true,  {Cloud}},
    { 211, Layout::Cover,   9, true,  {Shining}},
    { 261, Layout::Scatter, 4, false, {Duo}},
    { 361, Layout::Cover,   4, false, {Lock, Unlock}},
    { 441, Layout::Wall,    8, true,  {Stone}},
    { 521, Layout::Chain,   3, true,  {Chain}},
    { 601, Layout::Wall,    4, false, {ShurikenEnable, ShurikenDisable}},
    { 681, Layout::Special, 5, false, {Plus}},
    { 761, Layout::Special, 4, false, {Minus}},
    { 861, Layout::Special, 4, false, {Paint}},
    { 951, Layout::Special, 4, false, {RotationFirecracker}},
    {1041, Layout::Special, 4, false, {Whitehole}},
    {1181, Layout::Special, 4, false, {Honey}},
    {1321, Layout::Scatter, 3, false, {RandomBlocker}},
    {1441, Layout::Special, 6, false, {Spinner}},
    {1501, Layout::Block,   7, false, {Stone2x1, Stone2x2, Stone2x2_R, Stone2x3, Stone3x3}},
    {1561, Layout::Block,   6, false, {Iron2x1, Iron2x2}},
    {1621, Layout::Special, 6, false, {Whitehole2}},
    {1671, Layout::Cover,   4, false, {SpaceDust}},
    {1721, Layout::Special, 7, false, {OctopusBalloon}},
    {1841, Layout::Cover,   5, false, {Ink}},
};
// clang-format on

// A new feature has some levels to itself, shares as many again, and is then one among the others.
constexpr int kSoloLevels = 4;
// Counted from the first level and including the solo ones: Spike stars from 61 to 70 and is alone
// up to 64.
constexpr int kStarLevels = 10;

// From each of these levels on there can be one more feature at a time.
constexpr int kBusierFrom[] = {0, 70, 450};

// The chance that a free place is filled at all.
constexpr float kFreePickChance = 0.75f;

// Two features of one layout do not go together, as with Metal and Spike, which are both walls.
// Special ones may be mixed, but none is picked twice.
bool Clashes(const Feature& feature, const std::vector<const Feature*>& others) {
    return std::ranges::any_of(others, [&](const Feature* other) {
        return other == &feature || (other->layout == feature.layout && feature.layout != Layout::Special);
    });
}

// The quest kinds take turns, so that none is ever more than a few levels away.
const Feature* QuestTurn(int levelNumber) {
    std::vector<const Feature*> quests;
    for (const Feature& feature : kFeatures) {
        if (feature.isQuest) quests.push_back(&feature);
    }
    // The turn goes by the remainder: of the six quest kinds, level 97 gets number 1, which is
    // Ice. A kind that has not had its first level yet gives null, and its turn is not passed on.
    const Feature* turn = quests[levelNumber % quests.size()];
    return turn->firstLevel <= levelNumber ? turn : nullptr;
}

// A feature gets as many tickets as its weight, so one draw is enough. At level 9 only Sun and
// Bomb are known, with 9 and 2 tickets, and Sun comes 9 times in 11. Null means that nothing fits.
const Feature* FreePick(int levelNumber, const std::vector<const Feature*>& others, Random& random) {
    std::vector<const Feature*> tickets;
    for (const Feature& feature : kFeatures) {
        if (feature.firstLevel <= levelNumber && !Clashes(feature, others))
            tickets.insert(tickets.end(), feature.weight, &feature);
    }
    return tickets.empty() ? nullptr : random.Pick(tickets);
}

}  // namespace

std::span<const Feature> KindSchedule::All() {
    return kFeatures;
}

const Feature* KindSchedule::StarOf(int levelNumber) {
    const Feature* star = nullptr;
    for (const Feature& feature : kFeatures) {
        // What the opening teaches has starred there.
        if (feature.firstLevel <= Progress::kOpeningLevels) continue;
        // Should two such stretches overlap, the later row of the table wins.
        if (levelNumber >= feature.firstLevel && levelNumber < feature.firstLevel + kStarLevels)
            star = &feature;
    }
    return star;
}

std::vector<const Feature*> KindSchedule::Draw(int levelNumber, Random& random) {
    std::vector<const Feature*> features;
    if (const Feature* star = StarOf(levelNumber)) {
        features.push_back(star);
        // During the solo levels even the quest kind stays away.
        if (levelNumber < star->firstLevel + kSoloLevels) return features;
    }
    // The star can be the quest kind of the turn itself, as Ice is in level 85, and must not be
    // listed twice.
    if (const Feature* turn = QuestTurn(levelNumber); turn && std::ranges::count(features, turn) == 0)
        features.push_back(turn);

    // Counts the thresholds passed: 1 feature up to level 69, 2 from 70 and 3 from 450. It limits
    // only the free picks, so a star and a quest kind can make two in level 66.
    const auto most = std::ranges::count_if(kBusierFrom, [&](int level) { return levelNumber >= level; });
    for (auto count = std::ssize(features); count < most; ++count) {
        // A place that misses its chance stays empty, as the count goes on regardless. The list
        // may therefore be shorter than `most`, or empty.
        if (!random.Chance(kFreePickChance)) continue;
        if (const Feature* pick = FreePick(levelNumber, features, random)) features.push_back(pick);
    }
    return features;
}
