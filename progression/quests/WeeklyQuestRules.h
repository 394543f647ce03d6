#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progression/quests/WeeklyQuestData.h"

// The catalogue of weekly quests, which of them make a week, and the text in which a week is stored.
namespace WeeklyQuestRules {

constexpr int kQuestsPerWeek = 8;

struct Week {
    int number = 0;
    std::vector<WeeklyQuestData> quests;
};

// An index outside the catalogue gives its first quest.
WeeklyQuestData GetQuestInfo(int index, int collect = 0, int isRewarded = 0);
// A player who is running out of levels is not asked to clear new ones.
Week NewWeek(int number, int levelsLeft);

std::string Format(const Week& week);
// Whether the text is that of a player who has never had a week.
bool IsBlank(std::string_view text);
// Nothing unless the text holds a week's quests, each of them once.
std::optional<Week> Parse(std::string_view text);

}  // namespace WeeklyQuestRules
