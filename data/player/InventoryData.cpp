/*
 * Keeps the item counts in the inventory file or in the legacy preferences, as
 * AppState::UsesSaveFiles decides at each access. CounterOf turns an item id into a member pointer
 * that serves both stores. Gain and Use raise the quest progress first, then store the new count
 * through Add, and last let Announce tell the listeners and analytics.
 */
#include "data/player/InventoryData.h"

#include <algorithm>

#include "data/AppState.h"
#include "data/saves/DataManager.h"
#include "data/saves/LegacyKeys.h"
#include "engine/World.h"
#include "engine/storage/Preferences.h"
#include "engine/util/SaturatedSum.h"
#include "framework/native/NativeInterface.h"

namespace {

using Counter = int InventoryDataRoot::*;

// Quest indices for OnWeeklyQuestProgress; they have to follow the order of the quest catalogue.
constexpr int kCollectGoldQuest = 3;
constexpr int kUseItemsQuest = 6;
constexpr int kBuyAtStoreQuest = 7;

struct Events {
    Event<std::string_view, int> onChangedItem;
    Event<int, int> onWeeklyQuestProgress;
};

// An id is known when the save schema has a member of that key. The null answer must be tested
// before it reaches Read, which applies the pointer unchecked.
Counter CounterOf(std::string_view itemId) {
    for (const auto& member : SaveSchema<InventoryDataRoot>::kMembers) {
        if (member.key == itemId) return std::get<Counter>(member.field);
    }
    return nullptr;
}

int Read(Counter counter) {
    if (AppState::UsesSaveFiles()) return AppState::Get().dataManager->inventoryFile.Get().*counter;
    return Preferences::GetInt(LegacyKey(counter));
}

// The preferences have room for any id; the inventory file only for those that it has a counter for.
void Add(std::string_view itemId, int amount) {
    if (!AppState::UsesSaveFiles()) {
        const std::string key = LegacyItemKey(itemId);
        Preferences::SetInt(key, SaturatedSum(Preferences::GetInt(key), amount));
        Preferences::Save();
    } else if (const Counter counter = CounterOf(itemId)) {
        DataManager& manager = *AppState::Get().dataManager;
        int& count = manager.inventoryFile.Change().*counter;
        // Nothing holds the count at zero: using 5 of 2 stores -3.
        count = SaturatedSum(count, amount);
        manager.SaveInventory();
    }
}

void Announce(std::string_view eventName, const std::string& itemId, int count, const std::string& from) {
    InventoryData::OnChangedItem()(itemId, count);
    EventParameters parameters{{"ADID", Brindle::NativeInterface::AdvertiserIdentifier()},
                               {"From", from},
                               {"ItemID", itemId},
                               {"Count", std::to_string(count)}};
    // Runs after Add, so these totals are the balances after the change, while "Count" is the
    // change itself. Each id passed here needs a counter in the schema, as the result of CounterOf
    // is not tested.
    const auto addTotal = [&](const char* id) {
        parameters.emplace_back(id, std::to_string(Read(CounterOf(id))));
    };
    addTotal(ItemId::kCoin);
    std::ranges::for_each(ItemId::kBoosters, addTotal);
    AppState::Get().flurryHelper.LogReleaseEvent(eventName, parameters);
}

}  // namespace

int InventoryData::GetItemCount(std::string_view itemId) {
    const Counter counter = CounterOf(itemId);
    return counter ? Read(counter) : -1;
}

void InventoryData::Gain(std::string_view itemId, int count, std::string_view from) {
    const Counter counter = CounterOf(itemId);
    if (count <= 0 || !counter) return;
    // 50 coins report (3, 50) whatever their source. Three bombs from "Store" report (7, 1), since
    // a purchase counts once and not by its size.
    if (itemId == ItemId::kCoin) {
        OnWeeklyQuestProgress()(kCollectGoldQuest, count);
    } else if (from == "Store" || from.find("ItemStore") != from.npos) {
        OnWeeklyQuestProgress()(kBuyAtStoreQuest, 1);
    }
    Add(itemId, count);
    Announce("Gain", std::string(itemId), count, std::string(from));
}

void InventoryData::Use(std::string_view itemId, int count, std::string_view from) {
    if (count <= 0) return;
    // The ids are compared as text, not as pointers, because `itemId` is a string_view. Two bombs
    // report (6, 2).
    if (std::ranges::count(ItemId::kBoosters, itemId) > 0) OnWeeklyQuestProgress()(kUseItemsQuest, count);
    Add(itemId, -count);
    Announce("Use", std::string(itemId), count, std::string(from));
}

Event<std::string_view, int>& InventoryData::OnChangedItem() {
    return World::Local<Events>().onChangedItem;
}

Event<int, int>& InventoryData::OnWeeklyQuestProgress() {
    return World::Local<Events>().onWeeklyQuestProgress;
}
