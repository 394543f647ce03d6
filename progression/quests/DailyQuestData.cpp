/*
 * Matches bubbles to a daily quest and finds the words and the picture for it. A colour quest is
 * looked up by its colour number, the others by their bubble type in the tables of quest kinds.
 */
#include "progression/quests/DailyQuestData.h"

#include <fmt/core.h>

#include <span>

#include "progression/quests/DailyQuestKinds.h"

namespace {

struct QuestColor {
    std::string_view name;
    std::string_view sprite;
};

// A quest's colour number is a position in this table, so the order matters.
constexpr QuestColor kColors[] = {
    {"Red", "b_red"},       {"Green", "b_green"}, {"Blue", "b_blue"},
    {"Yellow", "b_orange"}, {"Purple", "b_pink"}, {"SkyBlue", "b_sky"},
};

const QuestColor* FindColor(const DailyQuestData& quest) {
    // The default colour of -1 fails this test, as does a number past the table.
    const bool isColor = quest.color >= 0 && quest.color < std::ssize(kColors);
    return quest.type == BubbleType::Normal && isColor ? &kColors[quest.color] : nullptr;
}

const DailyQuestKind* FindKind(std::span<const DailyQuestKind> kinds, BubbleType type) {
    for (const DailyQuestKind& kind : kinds)
        if (kind.type == type) return &kind;
    return nullptr;
}

}  // namespace

bool DailyQuestData::Takes(BubbleType bubbleType, int bubbleColor) const {
    // `count` holds what cleared levels have committed, so a quest at 8 of 10 goes on taking
    // bubbles throughout the level. The colour matters for Normal bubbles alone.
    return count < target && bubbleType == type && (type != BubbleType::Normal || bubbleColor == color);
}

std::string DailyQuestData::Title() const {
    if (FindKind(kBoosterQuests, type))
        return fmt::format("Use {} {} {}.", target, BubbleTypeName(type), target == 1 ? "item" : "items");
    const QuestColor* questColor = FindColor(*this);
    // Without a known colour the name of the bubble type stands in, which also serves the obstacle
    // quests.
    return fmt::format("Pop {} {} bubbles.", target, questColor ? questColor->name : BubbleTypeName(type));
}

std::string_view DailyQuestData::SpriteName() const {
    if (const QuestColor* questColor = FindColor(*this)) return questColor->sprite;
    if (const DailyQuestKind* obstacle = FindKind(kObstacleQuests, type)) return obstacle->sprite;
    if (const DailyQuestKind* booster = FindKind(kBoosterQuests, type)) return booster->sprite;
    return {};
}
