/*
 * Puts rewards into the inventory and finds the picture for an item by its id.
 */
#include "widgets/Reward.h"

#include "data/player/InventoryData.h"

int Grant(const Reward& reward) {
    InventoryData::Gain(reward.item, reward.count, reward.from);
    return InventoryData::GetItemCount(reward.item);
}

std::string_view ItemSprite(std::string_view item) {
    // The table is local, but its sprite names view string literals, so the answer stays valid
    // after the call.
    constexpr std::pair<std::string_view, std::string_view> kSprites[] = {
        {ItemId::kRainbow, "item_rainbow"},
        {ItemId::kBomb, "item_bomb"},
        {ItemId::kLineBurster, "item_lineburster"},
        {ItemId::kFirecracker, "item_firecracker"},
        {ItemId::kUnlimitedMoves, "item_unlimitedmoves"},
        {ItemId::kAdsFree, "item_adsfree"},
    };
    for (const auto& [id, sprite] : kSprites)
        if (id == item) return sprite;
    return "item_coin";
}
