/*
 * Looks up the wanted booster's offer on entry, fills the dialog from it and sells that pack for
 * coins.
 */
#include "screens/dialogs/shop/ItemStorePopup.h"

#include <fmt/core.h>

#include "data/player/InventoryData.h"
#include "widgets/Reward.h"

void ItemStorePopup::OnWillEnter(const std::any& param) {
    const auto wanted = Brindle::Unbox<ItemStorePopupParam>(param);
    levelNumber = wanted.levelNumber;
    // If nothing matches, offer keeps its value, at first the first row, so it is never null.
    for (const BoosterOffer& candidate : kBoosterOffers)
        if (candidate.booster == wanted.item) offer = &candidate;
    title->SetText(offer->name);
    icon->SetSprite(ItemSprite(offer->item));
    itemCount->SetText(fmt::format("X{}", offer->pack));
    text->SetText(offer->text);
    buy->SetText(std::to_string(offer->price));
}

void ItemStorePopup::OnClickItem() {
    if (InventoryData::GetItemCount(ItemId::kCoin) < offer->price) return OnClickStore();
    if (!AcceptPress()) return;
    // Both bookings carry the same source: a bomb pack in level 12 adds 3 bombs and takes 200
    // coins as "ItemStore_12".
    const std::string from = fmt::format("ItemStore_{}", levelNumber);
    InventoryData::Gain(offer->item, offer->pack, from);
    InventoryData::Use(ItemId::kCoin, offer->price, from);
    Hide(true);
}

void ItemStorePopup::OnClickClose() {
    if (AcceptPress()) Hide(false);
}
