/*
 * Draws quests slot by slot and turns a set into number text and back. The first slot gets a
 * colour, the second an obstacle or another colour, the third a booster. GetQuest does each draw,
 * and GetQuests runs it over a blank set in slot order, so that the second colour can see the
 * first. Format writes the five numbers of a quest in the order in which Parse reads them.
 */
#include "progression/quests/DailyQuestRules.h"

#include <span>
#include <vector>

#include "board/kinds/BubbleColor.h"
#include "engine/core/Random.h"
#include "progression/quests/DailyQuestKinds.h"
#include "progression/stored/NumberText.h"

namespace DailyQuestRules {
namespace {

enum Slot { kColorSlot, kObstacleSlot, kBoosterSlot };

constexpr int kFirstColorTarget = 80;
constexpr int kSecondColorTarget = 120;
constexpr std::size_t kFieldCount = 5;

DailyQuestData DrawColorQuest(int target, const DailyQuestSet& taken, Random& random) {
    int color = 0;
    do {
        color = random.Range(0, ColorCode::kColorCount);
    } while (color == taken[kColorSlot].color || color == taken[kObstacleSlot].color);
    return {.type = BubbleType::Normal, .color = color, .target = target};
}

std::vector<DailyQuestData> Candidates(std::span<const DailyQuestKind> kinds, BubbleType exceptType,
                                       int clearLevelCount) {
    std::vector<DailyQuestData> candidates;
    for (const DailyQuestKind& kind : kinds)
        if (kind.type != exceptType && clearLevelCount >= kind.fromLevel)
            candidates.push_back({.type = kind.type, .target = kind.target});
    return candidates;
}

bool IsSound(const DailyQuestData& quest) {
    // A colour on any other type is refused, as the draws give one to Normal quests only.
    const bool colorFits = quest.type == BubbleType::Normal || quest.color == ColorCode::kNone;
    return !quest.SpriteName().empty() && colorFits && quest.target > 0 && quest.count >= 0 &&
           (quest.reward == 0 || quest.reward == 1);
}

}  // namespace

DailyQuestSet GetQuests(int clearLevelCount, Random& random) {
    // A blank quest has no colour and is of no kind in the lists, so it rules nothing out.
    DailyQuestSet quests;
    for (int slot = 0; slot < kDailyQuestCount; ++slot)
        quests[slot] = GetQuest(quests, slot, clearLevelCount, random);
    return quests;
}

DailyQuestData GetQuest(const DailyQuestSet& quests, int slot, int clearLevelCount, Random& random) {
    const BubbleType exceptType = quests[slot].type;
    if (slot == kColorSlot) return DrawColorQuest(kFirstColorTarget, quests, random);
    // The boosters have no level limit, so at least three are left once the old kind is taken out,
    // and Pick has something to choose from.
    if (slot == kBoosterSlot) return random.Pick(Candidates(kBoosterQuests, exceptType, clearLevelCount));

    // A second colour is always on offer, and as likely as any one obstacle.
    const auto obstacles = Candidates(kObstacleQuests, exceptType, clearLevelCount);
    const int obstacleCount = static_cast<int>(obstacles.size());
    // With 100 levels cleared and a blank slot, the list holds Ice and White; pick is then 0, 1 or
    // 2, and 2 means the colour. Below level 31 the list is empty, pick can only be 0, and the
    // colour is certain.
    const int pick = random.Range(0, obstacleCount + 1);
    return pick < obstacleCount ? obstacles[pick] : DrawColorQuest(kSecondColorTarget, quests, random);
}

std::string Format(const DailyQuestSet& quests) {
    std::vector<NumberText::Record> records;
    for (const DailyQuestData& quest : quests)
        records.push_back(
            {static_cast<int>(quest.type), quest.color, quest.target, quest.count, quest.reward});
    return NumberText::Format(records);
}

std::optional<DailyQuestSet> Parse(std::string_view text) {
    const auto records = NumberText::Parse(text);
    if (!records || records->size() != kDailyQuestCount) return std::nullopt;

    DailyQuestSet quests;
    for (int slot = 0; slot < kDailyQuestCount; ++slot) {
        const NumberText::Record& fields = (*records)[slot];
        if (fields.size() != kFieldCount) return std::nullopt;
        // The conversion to BubbleType takes any number, so the quest must pass IsSound before the
        // set is handed out.
        quests[slot] = {BubbleType{fields[0]}, fields[1], fields[2], fields[3], fields[4]};
        if (!IsSound(quests[slot])) return std::nullopt;
    }
    return quests;
}

}  // namespace DailyQuestRules
