/*
 * Sells booster packs for coins and animates the counters from inventory change events, not from
 * the purchase itself. BuyItem changes the inventory, and OnChangedItem, subscribed on entry and
 * removed on leaving, starts a CoGetAnimation for the coins or for a booster on offer. These
 * routines share arrivals, which keeps the shop locked while one of them still runs.
 */
#include "screens/dialogs/shop/StorePopup.h"

#include "data/AppState.h"
#include "data/levels/LevelData.h"
#include "data/player/InventoryData.h"
#include "framework/popups/BRPopupManager.h"
#include "screens/dialogs/shop/RewardedInterstitialPopup.h"

namespace {

constexpr int kLastLevelWithoutNote = 1990;
constexpr float kArrivalDelay = 0.2f;
// As long as a booster's flight takes, so that the coins count down while its pack counts up.
constexpr float kCoinDelay = 0.8f;
constexpr float kLinger = 0.7f;

}  // namespace

void StorePopup::OnWillEnter(const std::any&) {
    isBuy = false;
    arrivals = 0;
    note->SetActive(AppState::GetLastOpenedLevel().levelNumber > kLastLevelWithoutNote);
    InventoryData::OnChangedItem().Add(*this, &StorePopup::OnChangedItem);
}

void StorePopup::OnWillLeave() {
    InventoryData::OnChangedItem().Remove(*this);
}

void StorePopup::OnClickItem() {
    if (AcceptPress()) ShowList();
}

void StorePopup::BuyItem(const BoosterOffer& offer) {
    if (!IsClickable()) return;
    if (InventoryData::GetItemCount(ItemId::kCoin) < offer.price) {
        Open("GoldPopup");
        return;
    }
    InventoryData::Use(ItemId::kCoin, offer.price, "Store");
    InventoryData::Gain(offer.item, offer.pack, "Store");
}

void StorePopup::OnClickClose() {
    if (!AcceptPress()) return;
    Hide();
    // Any inventory change sets isBuy, not just a purchase here, so the offer is tried only if
    // nothing has changed since entry.
    if (!isBuy && !Brindle::BRPopupManager::IsOpenedPopup("ItemStorePopup"))
        RewardedInterstitialPopup::Offer();
}

void StorePopup::OnEscape() {
    if (IsClickable()) Hide();
}

void StorePopup::OnChangedItem(std::string_view itemId, int) {
    isBuy = true;
    // Coins have no picture to fly from, so the null handle makes the routine count the number to
    // its total instead.
    if (itemId == ItemId::kCoin) StartRoutine(CoGetAnimation(ItemId::kCoin, nullptr));
    for (std::size_t i = 0; i < itemStartPos.size(); ++i)
        if (itemId == kBoosterOffers[i].item)
            StartRoutine(CoGetAnimation(std::string(itemId), itemStartPos[i]));
}

// The shop takes no press until the last arrival has ended.
Routine StorePopup::CoGetAnimation(std::string item, Handle<Object> start) {
    ++arrivals;
    isClickable = false;
    co_await Seconds(kArrivalDelay);
    const int total = InventoryData::GetItemCount(item);
    if (start) {
        co_await counters->FlyIn(item, start, total);
    } else {
        co_await Seconds(kCoinDelay);
        counters->Of(item).CountTo(total);
    }
    co_await Seconds(kLinger);
    // With two routines running, the first to end takes arrivals from 2 to 1 and the shop stays
    // locked; the second takes it to 0 and unlocks it.
    isClickable = --arrivals == 0;
}
