/*
 * Runs a countdown, then asks the ad manager for a rewarded video and pays coins only when the
 * result is COMPLETED. CoTimer is started under a name so that OnWillLeave can stop it by that
 * name. The result callback grants the coins, raises the count in AppState that Offer checks, and
 * starts the routine that flies the coins and hides the popup.
 */
#include "screens/dialogs/shop/RewardedInterstitialPopup.h"

#include <fmt/core.h>

#include "data/AppState.h"
#include "data/ads/AdManagerInterface.h"
#include "data/player/InventoryData.h"
#include "engine/World.h"
#include "engine/services/Device.h"
#include "progression/goals/LevelProgress.h"
#include "widgets/ItemCounter.h"
#include "widgets/Reward.h"

namespace {

constexpr int kOfferAfterLevel = 20;
constexpr int kCountdown = 5;
// How long it stays locked when the network never reports back.
constexpr float kPatience = 5;
constexpr float kLinger = 0.7f;

}  // namespace

bool RewardedInterstitialPopup::Offer(int belowCoins) {
    // Open stands last in the chain, so it is called only once the other conditions have held.
    // With the default limit, 199 coins pass and 200 do not.
    return World::GetDevice().GetReachability() != Reachability::None && !InventoryData::IsAdsFree() &&
           LevelProgress::IsCleared(kOfferAfterLevel) && AppState::Get().rewardedInterstitialCount <= 0 &&
           InventoryData::GetItemCount(ItemId::kCoin) < belowCoins && Open("RewardedInterstitialPopup");
}

void RewardedInterstitialPopup::OnWillEnter(const std::any&) {
    StartRoutine(CoTimer(), "CoTimer");
}

// However it is left, the video must not start behind the closing animation.
void RewardedInterstitialPopup::OnWillLeave() {
    StopRoutine("CoTimer");
}

void RewardedInterstitialPopup::OnClickClose() {
    if (!AcceptPress()) return;
    AdManagerInterface::DestroyRewardedInterstitialAd();
    Hide();
}

void RewardedInterstitialPopup::OnEscape() {
    Dialog::OnClickClose();
}

Routine RewardedInterstitialPopup::CoTimer() {
    // Shows 5 down to 0 with a second after each number but the last, so the 0 appears after five
    // seconds.
    for (int left = kCountdown;; --left) {
        counter->SetText(fmt::format("Video Starting in {}...", left));
        if (left == 0) break;
        co_await Seconds(1);
    }
    co_await NextFrame();
    ShowRewardedInterstitial();
    co_await Seconds(kPatience);
    isClickable = true;
}

void RewardedInterstitialPopup::ShowRewardedInterstitial() {
    isClickable = false;
    const auto onResult = [this](ShowCompletionState state) {
        if (state != ShowCompletionState::COMPLETED) return;
        const int total = Grant({ItemId::kCoin, kRewardCoins, "RewardedInterstitial"});
        ++AppState::Get().rewardedInterstitialCount;
        StartRoutine(CoGetAnimation(total));
    };
    // The lock set above ends with the second callback or, without it, when CoTimer has waited
    // kPatience seconds.
    AdManagerInterface::ShowRewardedInterstitialAd(onResult, [this] { isClickable = true; });
}

Routine RewardedInterstitialPopup::CoGetAnimation(int total) {
    const RewardFlight flight{.delay = 0.4f, .sound = "common_getcoin"};
    co_await coins->FlyIn(effectStartPos, total, flight);
    co_await Seconds(kLinger);
    Hide();
}
