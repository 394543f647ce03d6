/*
 * Forwards the game's ad calls to the current world's CommonAdManager and keeps no state itself.
 * Callbacks are moved along, not copied. The one piece of logic here is the reading of remote
 * weights: both texts are parsed and checked, and one bad text discards the other as well.
 */
#include "data/ads/AdManagerInterface.h"

#include "data/ads/CommonAdManager.h"
#include "engine/World.h"
#include "engine/core/Log.h"
#include "framework/json/JsonHelper.h"

namespace {

constexpr int kMaxWeight = 1000;

// Looked up on each call and not kept, so a call reaches the manager of the world that is current
// at that moment.
CommonAdManager& Ads() {
    return World::Local<CommonAdManager>();
}

// Uses the first entry of the parsed list. Both weights must lie in 0 to 1000: 7 and 3 pass, while
// -1 or 1001 in either place gives nothing. A JsonError ends here as a warning.
std::optional<AdRate> ReadRate(std::string_view text) {
    const auto isSane = [](int weight) { return weight >= 0 && weight <= kMaxWeight; };
    try {
        const auto rates = Brindle::JsonHelper::FromJsonPorting<AdRate>(text);
        // The empty test must stand first, as `rates[0]` needs an entry.
        if (!rates.empty() && isSane(rates[0].admob) && isSane(rates[0].unity)) return rates[0];
        Log::Warning("The remote ad weights {:.80} are missing or out of range", text);
    } catch (const Brindle::JsonError& error) {
        Log::Warning("The remote ad weights {:.80} cannot be read: {}", text, error.what());
    }
    return std::nullopt;
}

}  // namespace

void AdManagerInterface::Init() {
    Ads().Init();
}

void AdManagerInterface::Stop() {
    Ads().Stop();
}

void AdManagerInterface::SetInterstitialRate(int admob, int unity) {
    Ads().SetInterstitialRate({admob, unity});
}

void AdManagerInterface::SetRewardedVideoRate(int admob, int unity) {
    Ads().SetRewardedVideoRate({admob, unity});
}

void AdManagerInterface::SetRemoteRates(std::string_view interstitialRates,
                                        std::string_view rewardedVideoRates) {
    const std::optional<AdRate> interstitial = ReadRate(interstitialRates);
    const std::optional<AdRate> rewarded = ReadRate(rewardedVideoRates);
    // Both texts are read before this test, so each bad one gets its own warning. If the first
    // gives 5 and 5 but the second is unreadable, both kinds of ad get the default.
    const bool areReadable = interstitial && rewarded;
    Ads().SetInterstitialRate(areReadable ? *interstitial : CommonAdManager::kDefaultRate);
    Ads().SetRewardedVideoRate(areReadable ? *rewarded : CommonAdManager::kDefaultRate);
}

void AdManagerInterface::ShowInterstitialAd(AdCloseCallback closeCallback) {
    Ads().ShowInterstitialAd(std::move(closeCallback));
}

void AdManagerInterface::SkipInterstitial(float seconds) {
    Ads().SkipInterstitial(seconds);
}

void AdManagerInterface::SetLastInterstitialTime() {
    Ads().SetLastInterstitialTime();
}

void AdManagerInterface::DestroyInterstitial() {
    Ads().DestroyInterstitial();
}

void AdManagerInterface::HideBanner() {
    Ads().HideBanner();
}

void AdManagerInterface::DestroyBanner() {
    Ads().DestroyBanner();
}

float AdManagerInterface::GetBannerHeightInPixel() {
    return Ads().GetBannerHeightInPixel();
}

bool AdManagerInterface::IsLoadedRewardedVideoAd() {
    return Ads().IsLoadedRewardedVideoAd();
}

bool AdManagerInterface::IsUnityRewardedVideoAd() {
    return Ads().IsUnityRewardedVideoAd();
}

// The form to call when IsUnityRewardedVideoAd answers true; the other one ends a show through
// `closeCallback`.
void AdManagerInterface::ShowRewardedVideoAd(AdResultCallback callback) {
    Ads().ShowRewardedVideoAd(std::move(callback));
}

void AdManagerInterface::ShowRewardedVideoAd(AdResultCallback callback, AdCloseCallback closeCallback) {
    Ads().ShowRewardedVideoAd(std::move(callback), std::move(closeCallback));
}

void AdManagerInterface::ShowRewardedInterstitialAd(AdResultCallback callback,
                                                    AdCloseCallback closeCallback) {
    Ads().ShowRewardedInterstitialAd(std::move(callback), std::move(closeCallback));
}

void AdManagerInterface::DestroyRewardedInterstitialAd() {
    Ads().DestroyRewardedInterstitialAd();
}

void AdManagerInterface::TrackVideoAd(ShowCompletionState state) {
    Ads().TrackVideoAd(state);
}

float AdManagerInterface::GetRewardedRunTime() {
    return Ads().GetRewardedRunTime();
}
