#pragma once

#include <string_view>

#include "data/player/ItemInfo.h"
#include "engine/core/Event.h"

// The player's coins, boosters and other items, wherever this install keeps them. Every change is saved,
// announced and sent to analytics; `from` names its source there. Counts stop at the ends of their range.
class InventoryData {
public:
    // -1 for an id that is no item.
    static int GetItemCount(std::string_view itemId);
    static bool IsAdsFree() { return GetItemCount(ItemId::kAdsFree) > 0; }

    // Both ignore a count below 1. Use does not stop at zero: test the balance first.
    static void Gain(std::string_view itemId, int count, std::string_view from);
    static void Use(std::string_view itemId, int count, std::string_view from);

    // The item and the size of the change, which is positive for a use too.
    static Event<std::string_view, int>& OnChangedItem();
    // A weekly quest's catalogue index and what to add to it, raised before the count changes. Start-up
    // connects it to the weekly quests.
    static Event<int, int>& OnWeeklyQuestProgress();
};
