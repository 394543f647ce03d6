// What the director does with the remote values: restores, gifts and the ad networks' weights.

#include "data/AppState.h"
#include "data/ads/AdManagerInterface.h"
#include "data/levels/LevelData.h"
#include "data/player/InventoryData.h"
#include "data/remote/RemoteConfigCustom.h"
#include "data/remote/RemoteRecords.h"
#include "engine/core/Log.h"
#include "engine/motion/Routine.h"
#include "engine/services/Calendar.h"
#include "framework/json/JsonHelper.h"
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

template <class Record>
std::vector<Record> RecordsFor(const std::string& adid, const std::string& value) {
    if (value.empty()) return {};
    std::vector<Record> records = Brindle::JsonHelper::FromJsonPorting<Record>(value);
    std::erase_if(records, [&](const Record& record) { return record.adid != adid; });
    return records;
}

// A mistake on the server is nothing that the player could act on, so it only ends the step.
template <class Step>
void Apply(std::string_view key, Step step) {
    try {
        step();
    } catch (const std::runtime_error& error) {
        Log::Warning("The remote value \"{}\" cannot be used: {}", key, error.what());
    }
}

}  // namespace

Routine Director::CoWaitRemoteSync() {
    while (!RemoteConfigCustom::IsRemoteConfigSync()) co_await Seconds(kPollInterval);
    RestoreRemoteSync(NativeInterface::AdvertiserIdentifier(), AppState::GetLastOpenedLevel().levelNumber);
    GetAdsRemoteSync();
}

void Director::RestoreRemoteSync(const std::string& adid, int lastLevel) {
    Apply("restore", [&] {
        auto records = RecordsFor<RestoreUserInfo>(adid, RemoteConfigCustom::GetRestoreUserInfos());
        std::erase_if(records, [&](const RestoreUserInfo& record) { return record.lastLevel <= lastLevel; });
        for (const RestoreUserInfo& record : records) RestoreLevel(record.lastLevel, record.coin, true);
        if (records.empty()) GetGiftRemoteSync(adid);
    });
}

void Director::MarkCleared(int levelNumber, int stars) {
    for (int number = 1; number <= levelNumber; ++number) {
        LevelData* level = AppState::GetLevel(number);
        if (!level) throw std::runtime_error(fmt::format("there is no level {}", levelNumber));
        if (level->IsCleared()) continue;
        level->SetStarCount(stars);
        if (ClearRewards::HasChest(number)) level->SetIsGainReward(true);
    }
}

void Director::RestoreLevel(int levelNumber, int coin, bool isShowPopup) {
    MarkCleared(levelNumber);
    InventoryData::Gain(ItemId::kCoin, coin, "restore");
    AppState::SaveLevel();
    if (auto* map = dynamic_cast<LevelPage*>(Brindle::BRPageManager::CurrentPage()))
        map->Refresh(levelNumber);
    if (isShowPopup) ShowRestorePopup(levelNumber, coin);
}

void Director::ShowRestorePopup(int levelNumber, int coin) {
    std::string notice = fmt::format(
        "We apologize.\nIt was confirmed that it was cleared\nto level {}. It was restored.", levelNumber);
    if (coin > 0) notice += fmt::format("\nWe gave you {} coins.", coin);
    Dialog::Open("RestorePopup", notice,
                 [](const std::any&) { GetGiftRemoteSync(NativeInterface::AdvertiserIdentifier()); });
}

void Director::GetGiftRemoteSync(const std::string& adid) {
    Apply("gift", [&] {
        for (const GiftUserInfo& gift :
             RecordsFor<GiftUserInfo>(adid, RemoteConfigCustom::GetGiftUserInfos())) {
            const std::optional<Date> dueDate = Date::Parse(gift.dueDate);
            if (!dueDate) throw std::runtime_error(fmt::format("\"{}\" is not a date", gift.dueDate));
            if (Date::Today() <= *dueDate && !GiftLedger::HasReceived(gift.giftNumber))
                ShowGifePopup(gift.items, gift.giftNumber);
        }
    });
}

void Director::ShowGifePopup(std::vector<ItemInfo> items, std::string giftNumber) {
    Dialog::Open("GiftPopup", GiftPopupParam{std::move(items), std::move(giftNumber)});
}

void Director::GetAdsRemoteSync() {
    AdManagerInterface::SetRemoteRates(RemoteConfigCustom::GetServerInterstitialRate(),
                                       RemoteConfigCustom::GetServerRewardedVideoRate());
}
