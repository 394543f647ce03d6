// What the director does with the remote values: restores, gifts and the ad networks' weights.

#include "data/AppState.h"
#include "data/ads/AdManagerInterface.h"
#include "data/levels/LevelData.h"
#include "data/player/InventoryData.h"
#include "data/remote/RemoteConfigCustom.h"
#include "data/remote/RemoteRecords.h"
#include "engine/motion/Routine.h"
#include "engine/services/Calendar.h"
#include "framework/native/NativeInterface.h"
#include "framework/pages/BRPageManager.h"
#include "progression/gifts/GiftLedger.h"
#include "progression/gifts/GiftPopup.h"
#include "screens/Director.h"
#include "screens/dialogs/clear/ClearRewards.h"
#include "screens/map/LevelPage.h"
#include "widgets/Dialog.h"

using Brindle::NativeInterface;

namespace {

constexpr float kPollInterval = 0.1f;

// A record that names a level the game does not have would otherwise give away every level there is.
std::optional<std::string> FaultOfRestore(const RestoreUserInfo& record) {
    // Returns a reason in words for a record that must not be used, or nothing for a good one. The
    // level is checked before the coins, so a record with both faults reports the level.
    if (!AppState::GetLevel(record.lastLevel)) return fmt::format("there is no level {}", record.lastLevel);
    if (record.coin < 0) return fmt::format("it gives {} coins", record.coin);
    return std::nullopt;
}

std::optional<std::string> FaultOfGift(const GiftUserInfo& record) {
    if (Date::Parse(record.dueDate)) return std::nullopt;
    return fmt::format("its due date \"{}\" is not yyyyMMdd", record.dueDate);
}

}  // namespace

// The last opened level is read after the wait, so levels played in the meantime count. The ad
// rates follow at once, without waiting for the player to answer a notice.
Routine Director::CoWaitRemoteSync() {
    while (!RemoteConfigCustom::IsRemoteConfigSync()) co_await Seconds(kPollInterval);
    RestoreRemoteSync(NativeInterface::AdvertiserIdentifier(), AppState::GetLastOpenedLevel().levelNumber);
    GetAdsRemoteSync();
}

// One restore a start, the furthest, so that a record entered twice is not paid twice.
void Director::RestoreRemoteSync(const std::string& adid, int lastLevel) {
    auto records = ReadRemoteRecords<RestoreUserInfo>("restore", RemoteConfigCustom::GetRestoreUserInfos(),
                                                      adid, FaultOfRestore);
    // Drops records that would bring the player no further. With level 30 opened last, records for
    // 30, 45 and 45 leave the two for 45, and one of them is carried out.
    std::erase_if(records, [&](const RestoreUserInfo& record) { return record.lastLevel <= lastLevel; });
    if (records.empty()) {
        // With nothing to restore the gifts come right away; otherwise they wait for the callback
        // of the restore notice, so the two do not compete for the screen.
        GetGiftRemoteSync(adid);
        return;
    }
    // Points into `records`, which must stay unchanged until the restore is done. The check above
    // ensures that there is an element to point to.
    const RestoreUserInfo& furthest = *std::ranges::max_element(records, {}, &RestoreUserInfo::lastLevel);
    RestoreLevel(furthest.lastLevel, furthest.coin, true);
}

// The highest level is checked before the first change, which makes it all or nothing. That one
// check covers the loop's look-ups as long as levels are numbered from 1 without gaps. Zero or a
// negative number changes nothing.
void Director::MarkCleared(int levelNumber, int stars) {
    if (levelNumber > 0 && !AppState::GetLevel(levelNumber))
        throw std::runtime_error(fmt::format("there is no level {}", levelNumber));
    for (int number = 1; number <= levelNumber; ++number) {
        LevelData* level = AppState::GetLevel(number);
        // A level cleared by play keeps its own stars and reward flag.
        if (level->IsCleared()) continue;
        level->SetStarCount(stars);
        if (ClearRewards::HasChest(number)) level->SetIsGainReward(true);
    }
}

// Marking comes first because it can throw: then no coins are given and nothing is saved.
void Director::RestoreLevel(int levelNumber, int coin, bool isShowPopup) {
    MarkCleared(levelNumber);
    // Must be read before the gain. If a purse at 900 could hold 1000, a gift of 200 would be
    // announced as 100.
    const int balance = InventoryData::GetItemCount(ItemId::kCoin);
    InventoryData::Gain(ItemId::kCoin, coin, "restore");
    AppState::SaveLevel();
    if (auto* map = dynamic_cast<LevelPage*>(Brindle::BRPageManager::CurrentPage()))
        map->Refresh(levelNumber);
    // A full purse takes less than was meant, and the notice says what it took.
    if (isShowPopup) ShowRestorePopup(levelNumber, InventoryData::GetItemCount(ItemId::kCoin) - balance);
}

// The line about coins is left out when none were added, as with a record of 0 coins or a full
// purse.
void Director::ShowRestorePopup(int levelNumber, int coin) {
    std::string notice = fmt::format(
        "We apologize.\nIt was confirmed that it was cleared\nto level {}. It was restored.", levelNumber);
    if (coin > 0) notice += fmt::format("\nWe gave you {} coins.", coin);
    Dialog::Open("RestorePopup", notice,
                 [](const std::any&) { GetGiftRemoteSync(NativeInterface::AdvertiserIdentifier()); });
}

void Director::GetGiftRemoteSync(const std::string& adid) {
    for (const GiftUserInfo& gift :
         ReadRemoteRecords<GiftUserInfo>("gift", RemoteConfigCustom::GetGiftUserInfos(), adid, FaultOfGift)) {
        const std::optional<Date> dueDate = Date::Parse(gift.dueDate);
        // A gift can still be had on its due day and no longer on the day after. Dereferencing the
        // date relies on FaultOfGift having turned away records whose date does not parse.
        if (Date::Today() <= *dueDate && !GiftLedger::HasReceived(gift.giftNumber))
            ShowGifePopup(gift.items, gift.giftNumber);
    }
}

// Takes copies, because the dialog outlasts the list of records that the loop in GetGiftRemoteSync
// runs over.
void Director::ShowGifePopup(std::vector<ItemInfo> items, std::string giftNumber) {
    Dialog::Open("GiftPopup", GiftPopupParam{std::move(items), std::move(giftNumber)});
}

void Director::GetAdsRemoteSync() {
    AdManagerInterface::SetRemoteRates(RemoteConfigCustom::GetServerInterstitialRate(),
                                       RemoteConfigCustom::GetServerRewardedVideoRate());
}
