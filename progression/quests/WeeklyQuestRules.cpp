/*
 * Holds the fixed catalogue, picks the quests that make a week and turns a week into text and
 * back. The text keeps only the index, progress and claim of each quest. Parse takes titles,
 * targets and rewards from the catalogue again, so a change there reaches stored weeks as well.
 */
#include "progression/quests/WeeklyQuestRules.h"

#include <algorithm>

#include "progression/stored/NumberText.h"

namespace WeeklyQuestRules {
namespace {

using namespace WeeklyQuestIndex;

// GetQuestInfo uses an index as a position in this array, so each entry must stand at the place
// that its index names.
constexpr WeeklyQuestData kCatalogue[] = {
    // index, title, target, reward, picture
    {kDailyQuests, "Complete 10 Daily Quests", 10, "Coin", 20, "quest_dailies"},
    {kTreasureHunt, "Clear Treasure Hunt Level 5", 5, "Coin", 20, "quest_treasure"},
    {kTimeAttack, "Play Daily Challenge 5 times", 5, "Coin", 20, "quest_timeattack"},
    {kCoins, "Collect 500 Gold", 500, "Coin", 20, "quest_coins"},
    {kNewLevels, "Clear 10 main levels\n(on a new level)", 10, "Coin", 20, "quest_levels"},
    {kLevels, "Clear 10 main levels", 10, "Coin", 20, "quest_levels"},
    {kBoosters, "Use 30 items", 30, "Coin", 20, "quest_boosters"},
    {kPurchases, "Buy 1 item at Store", 1, "Coin", 20, "quest_shop"},
    {kWeeklyQuests, "Complete 5 Weekly Quests", 5, "UnlimitedMoves", 1, "quest_weeklies"},
};

// Parse would refuse this text, since it repeats quest 0, so callers ask IsBlank first to tell a
// new player from a malformed week.
constexpr std::string_view kBlankText = "0/0,0,0/0,0,0/0,0,0/0,0,0/0,0,0/0,0,0/0,0,0/0,0,0";
constexpr int kFewLevelsLeft = 20;
constexpr std::size_t kFieldCount = 3;

bool IsInCatalogue(int index) {
    return index >= 0 && index < std::ssize(kCatalogue);
}

std::vector<WeeklyQuestData> CatalogueWithout(int index) {
    std::vector<WeeklyQuestData> quests;
    for (const WeeklyQuestData& quest : kCatalogue)
        if (quest.index != index) quests.push_back(quest);
    return quests;
}

bool IsWholeWeek(const std::vector<WeeklyQuestData>& quests) {
    const auto isAllBut = [&](int index) {
        // Only the indexes are compared, in any order. A missing or repeated quest fails, and so
        // does a week that holds both level quests, as each permitted list leaves one of them out.
        return std::ranges::is_permutation(quests, CatalogueWithout(index), {}, &WeeklyQuestData::index,
                                           &WeeklyQuestData::index);
    };
    return isAllBut(kNewLevels) || isAllBut(kLevels);
}

bool IsSound(const NumberText::Record& fields) {
    // The size is tested first, so that the fields read after it exist. Progress has no upper
    // limit here because it may pass the target.
    return fields.size() == kFieldCount && IsInCatalogue(fields[0]) && fields[1] >= 0 &&
           (fields[2] == 0 || fields[2] == 1);
}

}  // namespace

WeeklyQuestData GetQuestInfo(int index, int collect, int isRewarded) {
    WeeklyQuestData quest = kCatalogue[IsInCatalogue(index) ? index : 0];
    quest.collect = collect;
    quest.isRewarded = isRewarded;
    return quest;
}

Week NewWeek(int number, int levelsLeft) {
    // With 21 levels left the week asks for new levels; with 20 or fewer it asks for main levels
    // of any kind.
    return {number, CatalogueWithout(levelsLeft > kFewLevelsLeft ? kLevels : kNewLevels)};
}

std::string Format(const Week& week) {
    // The week's number leads as a record of its own: week 12 with quest 0 at 3 and unclaimed
    // begins "12/0,3,0".
    std::vector<NumberText::Record> records{{week.number}};
    for (const WeeklyQuestData& quest : week.quests)
        records.push_back({quest.index, quest.collect, quest.isRewarded});
    return NumberText::Format(records);
}

bool IsBlank(std::string_view text) {
    return text.empty() || text == kBlankText;
}

std::optional<Week> Parse(std::string_view text) {
    const auto records = NumberText::Parse(text);
    if (!records || records->front().size() != 1) return std::nullopt;

    Week week{records->front()[0], {}};
    for (auto fields = records->begin() + 1; fields != records->end(); ++fields) {
        if (!IsSound(*fields)) return std::nullopt;
        week.quests.push_back(GetQuestInfo((*fields)[0], (*fields)[1], (*fields)[2]));
    }
    // The records were checked one by one above; only here does it show whether together they make
    // a week.
    if (!IsWholeWeek(week.quests)) return std::nullopt;
    return week;
}

}  // namespace WeeklyQuestRules
