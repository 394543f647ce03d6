/*
 * Takes a copy of the gift, drops the items that cannot be granted and shows the rest. One press
 * then grants them all in a single loop, without waiting for any animation, and records the gift.
 * Each flight runs as its own routine and hides the dialog when it is done; with no flight, the
 * press hides it directly.
 */
#include "progression/gifts/GiftPopup.h"

#include "data/ads/AdManagerInterface.h"
#include "data/player/InventoryData.h"
#include "engine/core/Log.h"
#include "progression/gifts/GiftLedger.h"
#include "widgets/Reward.h"

namespace {

constexpr RewardFlight kFlight{.delay = 0.4f};
constexpr float kLinger = 2;

bool CannotBeGranted(const ItemInfo& item) {
    const bool isRefused = item.amount <= 0 || InventoryData::GetItemCount(item.name) < 0;
    if (isRefused)
        Log::Warning("A gift's {} of \"{}\" cannot be granted and is left out", item.amount, item.name);
    return isRefused;
}

}  // namespace

void GiftPopup::OnWillEnter(const std::any& param) {
    gift = Brindle::Unbox<GiftPopupParam>(param);
    // Filtered before SetUI, so that the icons and the items granted later line up by index. A
    // gift left with no items can still be collected, which records and closes it.
    std::erase_if(gift.items, CannotBeGranted);
    box->SetSprite("gift_berry_closed");
    SetUI();
}

// The items are granted together with the record of the gift, so that quitting cannot part the two.
void GiftPopup::OnClickReward() {
    if (!AcceptPress()) return;
    isClickable = false;
    box->SetSprite("gift_berry_open");

    bool isAnyFlying = false;
    for (std::size_t i = 0; i < gift.items.size(); ++i) {
        const ItemInfo& item = gift.items[i];
        const int total = Grant({item.name, item.amount, "gift"});
        if (item.name == ItemId::kAdsFree) {
            AdManagerInterface::Stop();
        } else {
            // The row shows seven icons at most, so an eighth item flies from the row itself.
            StartRoutine(CoAnimationReward(item.name, i < itemIcons.size() ? itemIcons[i] : row, total));
            isAnyFlying = true;
        }
    }
    GiftLedger::Record(gift.giftNumber);
    if (!isAnyFlying) Hide();
}

// The item's name is taken by value because the routine goes on after the loop that started it has
// ended.
Routine GiftPopup::CoAnimationReward(std::string item, Handle<Object> from, int total) {
    co_await counters->FlyIn(item, from, total, kFlight);
    co_await Seconds(kLinger);
    Hide();
}
