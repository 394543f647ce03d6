/*
 * Runs the offer to play on: OnWillEnter sets the video allowance and picks the contents, then
 * each button either spends coins, earns them or leaves. A watched video pays only into the coin
 * balance, so the player must still press OK to buy the moves.
 */
#include "screens/dialogs/level/ContinuePopup.h"

#include <fmt/core.h>

#include "data/ads/AdManagerInterface.h"
#include "data/player/InventoryData.h"
#include "framework/BRSound.h"
#include "progression/quests/DailyQuestBanner.h"
#include "progression/quests/DailyQuestManager.h"
#include "widgets/RewardedVideo.h"

namespace {

constexpr int kVideosPerOpening = 2;
constexpr int kOpeningsWithVideos = 2;

}  // namespace

void ContinuePopup::OnWillEnter(const std::any& param) {
    const auto opening = Brindle::Unbox<ContinuePopupParam>(param);
    Brindle::BRSound::Play("play_5move");
    levelNumber = opening.levelNumber;
    // A tryCount of 0 or 1 allows two videos, and from 2 on there are none. SetWatchAd reads this,
    // so it must come after.
    videosLeft = opening.tryCount < kOpeningsWithVideos ? kVideosPerOpening : 0;
    SetWatchAd();

    const bool isQuestAtStake = DailyQuestManager::IsCollectQuestBubbles();
    defaultContents->SetActive(!isQuestAtStake);
    dailyQuestContents->SetActive(isQuestAtStake);
    if (isQuestAtStake) banner->SetContinuePopup();
}

void ContinuePopup::SetWatchAd() {
    watchAndPlay->SetActive(videosLeft > 0 && RewardedVideo::IsReady());
}

void ContinuePopup::OnClickOK() {
    // Exactly 200 coins is enough; with 199 the press leads to the store and nothing is taken.
    if (InventoryData::GetItemCount(ItemId::kCoin) < kItemPrice) return OnClickStore();
    if (!AcceptPress()) return;
    InventoryData::Use(ItemId::kCoin, kItemPrice, fmt::format("Continue_{}", levelNumber));
    Hide(CONTINUEPOPUP_RESULT::ADDFIVEMOVE);
}

void ContinuePopup::OnClickWatchAd() {
    if (!AcceptPress()) return;
    if (!RewardedVideo::IsReady()) return watchAndPlay->SetActive(false);
    const auto reward = [this] {
        --videosLeft;
        InventoryData::Gain(ItemId::kCoin, AdManagerInterface::watchVideoPrice,
                            fmt::format("Continue_Video_{}", levelNumber));
    };
    // SetWatchAd goes in as the second callback, to hide the button once videosLeft reaches 0.
    WatchVideo(reward, [this] { SetWatchAd(); });
}

void ContinuePopup::OnClickClose() {
    if (AcceptPress()) Hide(CONTINUEPOPUP_RESULT::STOP);
}
