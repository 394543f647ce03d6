#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "progression/quests/DailyQuestData.h"

class Random;

// How daily quests are drawn and stored. `clearLevelCount` is how far the player has come, which decides the
// obstacles that may be asked for.
namespace DailyQuestRules {

// Its two colour quests, when it has two, never share a colour.
DailyQuestSet GetQuests(int clearLevelCount, Random& random);
// A quest to take the place of the one in `slot`: of another kind, or of a colour that the set does not hold.
DailyQuestData GetQuest(const DailyQuestSet& quests, int slot, int clearLevelCount, Random& random);

std::string Format(const DailyQuestSet& quests);
// Nothing unless the text holds three quests that can be shown and played.
std::optional<DailyQuestSet> Parse(std::string_view text);

}  // namespace DailyQuestRules
