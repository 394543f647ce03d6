/*
 * Starts the ad networks and decides which of them serves a request. Init creates the wrappers;
 * while a wrapper is empty, before Init or after Stop has dropped it, the methods answer without
 * an ad instead of failing. One rotation gives the turns for interstitials and another those for
 * rewarded videos. Interstitials are also paced by a skip deadline and by the time of the last
 * one, while a rewarded show only records when it was asked for.
 */
#include "data/ads/CommonAdManager.h"

#include "data/AppConfig.h"
#include "data/AppState.h"
#include "data/levels/LevelData.h"
#include "engine/World.h"
#include "engine/core/RealTime.h"

namespace {

// In seconds, the unit in which SkipInterstitial adds to the same clock.
constexpr double kInterstitialInterval = 45;
// New players are spared the second network's longer videos until they have cleared this level.
constexpr int kVideoUnlockLevel = 20;
constexpr float kReferenceWidth = 640;
constexpr float kDefaultBannerHeight = 100;

template <class Wrapper>
bool IsReady(const std::optional<Wrapper>& wrapper) {
    // A wrapper that was never created, because its network is absent or not started, counts as
    // not ready.
    return wrapper && wrapper->IsLoaded();
}

// The check protects an ad that is ready: LoadAd on either kind of wrapper gives up the loaded one
// first. Calling this often is cheap, because the wrappers ignore a request while another is under
// way.
template <class Wrapper>
void LoadUnlessReady(std::optional<Wrapper>& wrapper) {
    if (wrapper && !wrapper->IsLoaded()) wrapper->LoadAd();
}

}  // namespace

// Runs once until Stop rearms it. While ads are disabled `isFirst` stays true, so a later call can
// still start them.
void CommonAdManager::Init() {
    if (!isFirst || !AppConfig::Get().ads.enabled) return;
    isFirst = false;
    // Uses the rate set before Init, or the default of 7 to 3. The rewarded rotation is not filled
    // here and stays empty until SetRewardedVideoRate.
    interstitialRotation.Rebuild(interstitialRate);
    const bool isDebugBuild = World::Current().Setup().isDevelopmentBuild;
    if (auto* network = World::Service<MediatedAdNetwork>()) StartMediatedNetwork(*network, isDebugBuild);
    if (auto* network = World::Service<VideoAdNetwork>()) StartVideoNetwork(*network, isDebugBuild);
}

void CommonAdManager::StartMediatedNetwork(MediatedAdNetwork& network, bool isDebugBuild) {
    const AppConfig::Ads& units = AppConfig::Get().ads;
    // Consent has to be set first, because the wrappers created below request their ads in their
    // constructors.
    network.SetConsent({.optInVersion = "1.0.0", .hasUserConsent = true, .isNonBehavioural = true});
    admobBanner.emplace(network, units.banner.Id(isDebugBuild));
    admobInterstitial.emplace(network, AdFormat::Interstitial, units.interstitial.Id(isDebugBuild));
    admobRewardedVideo.emplace(network, AdFormat::RewardedVideo, units.rewardedVideo.Id(isDebugBuild));
    admobRewardedInterstitial.emplace(network, AdFormat::RewardedInterstitial,
                                      units.rewardedInterstitial.Id(isDebugBuild));
    // The posted task captures only the network, so it does not depend on this manager.
    DispatchQueue::Main()->Post([&network] {
        network.Initialize();
        network.SetMuted(true);
    });
}

void CommonAdManager::StartVideoNetwork(VideoAdNetwork& network, bool isDebugBuild) {
    unityVideo.emplace(network, VideoAdNetwork::kVideoPlacement);
    unityRewardedVideo.emplace(network, VideoAdNetwork::kRewardedPlacement);
    // These wrappers do not load when they are made. Their first request waits until the network
    // reports that it has started; a wrapper that Stop has removed by then is skipped.
    network.Initialize(AppConfig::Get().ads.gameId, isDebugBuild, gate.Wrap([this](bool hasStarted) {
        if (hasStarted) LoadUnityAds();
    }));
}

void CommonAdManager::LoadUnityAds() {
    LoadUnlessReady(unityVideo);
    LoadUnlessReady(unityRewardedVideo);
}

// The rewarded wrappers survive this. The next Init replaces them through `emplace`, which
// destroys the old ones.
void CommonAdManager::Stop() {
    isFirst = true;
    DestroyBanner();
    DestroyInterstitial();
}

void CommonAdManager::SetInterstitialRate(AdRate rate) {
    interstitialRate = rate;
    interstitialRotation.Rebuild(rate);
}

void CommonAdManager::ShowInterstitialAd(AdCloseCallback closeCallback) {
    const double now = RealTime::Now();
    // A running skip period returns before the load requests below, so it holds those back as
    // well.
    if ((!unityVideo && !admobInterstitial) || skipTime > now) return CallOnce(closeCallback);
    if (admobBanner && !admobBanner->IsLoaded()) admobBanner->Show();
    // Requested even if the interval check below refuses the show, so that an ad can be ready when
    // the interval is over.
    LoadUnlessReady(unityVideo);
    LoadUnlessReady(admobInterstitial);
    // With the last interstitial at 100, a call at 145 is still refused, and one at 145.5 goes on.
    if (now - lastInterstitialTime <= kInterstitialInterval) return CallOnce(closeCallback);

    const std::optional<AdTurn> turn = TakeInterstitialTurn();
    // The turn was used up even though nothing can be shown.
    if (!turn) return CallOnce(closeCallback);
    AppState::ShowLoadingAd(true);
    if (turn == AdTurn::Mediated) {
        admobInterstitial->Show({}, [this, closeCallback]() mutable {
            // A failed show leaves the time alone, so the player does not wait out an interval for
            // an ad that never appeared. The wrapper sets its failure flag before it calls back.
            if (!admobInterstitial->HasFailed()) lastInterstitialTime = RealTime::Now();
            CallOnce(closeCallback);
        });
    } else {
        unityVideo->Show([this, closeCallback](ShowCompletionState) mutable {
            lastInterstitialTime = RealTime::Now();
            CallOnce(closeCallback);
        });
    }
}

// Takes one turn from the rotation, whichever network ends up serving it. A video turn goes to the
// mediated network if the level is not cleared or the video is not ready. A mediated turn falls
// back to the video without looking at the level. With an empty rotation only the mediated network
// can serve.
std::optional<AdTurn> CommonAdManager::TakeInterstitialTurn() {
    const std::optional<AdTurn> turn = interstitialRotation.Current();
    if (turn) interstitialRotation.Advance();
    // Progress is looked up by number alone, so a LevelData without a board is enough.
    const bool isPastFirstLevels = LevelData{.levelNumber = kVideoUnlockLevel}.IsCleared();
    if (turn == AdTurn::Video && isPastFirstLevels && IsReady(unityVideo)) return AdTurn::Video;
    if (IsReady(admobInterstitial)) return AdTurn::Mediated;
    if (turn == AdTurn::Mediated && IsReady(unityVideo)) return AdTurn::Video;
    return std::nullopt;
}

// The deadline is absolute and replaces the previous one, even if that was later.
void CommonAdManager::SkipInterstitial(float seconds) {
    skipTime = RealTime::Now() + seconds;
}

void CommonAdManager::SetLastInterstitialTime() {
    lastInterstitialTime = RealTime::Now();
    // Unlike LoadUnlessReady, this gives up an ad that is already held and asks for a fresh one.
    if (admobInterstitial) admobInterstitial->LoadAd();
}

void CommonAdManager::DestroyInterstitial() {
    admobInterstitial.reset();
    unityVideo.reset();
}

void CommonAdManager::HideBanner() {
    if (admobBanner) admobBanner->Hide();
}

// Converts the height to a layout 640 units wide: a banner of 1280 by 180 pixels gives 90. Without
// a banner, or while either size is unknown, the default stands in, which also avoids a division
// by zero.
float CommonAdManager::GetBannerHeightInPixel() const {
    const float width = admobBanner ? admobBanner->GetBannerWidth() : 0;
    const float height = admobBanner ? admobBanner->GetBannerHeight() : 0;
    return width > 0 && height > 0 ? height * kReferenceWidth / width : kDefaultBannerHeight;
}

// Asking also requests what is missing, from both networks, so a caller that polls this keeps the
// loads going.
bool CommonAdManager::IsLoadedRewardedVideoAd() {
    LoadUnlessReady(unityRewardedVideo);
    LoadUnlessReady(admobRewardedVideo);
    return IsReady(unityRewardedVideo) || IsReady(admobRewardedVideo);
}

// Looks at the turn without using it up; the ShowRewardedVideoAd overloads advance it. The one
// with a single callback shows this network's video, the other the mediated one. On a mediated
// turn the answer is true only if that network has nothing ready.
bool CommonAdManager::IsUnityRewardedVideoAd() {
    const std::optional<AdTurn> turn = rewardedRotation.Current();
    if (!turn) return true;
    if (turn == AdTurn::Video) return IsReady(unityRewardedVideo);
    LoadUnlessReady(admobRewardedVideo);
    return !IsReady(admobRewardedVideo);
}

void CommonAdManager::ShowRewardedVideoAd(AdResultCallback callback) {
    rewardedRuntime = RealTime::Now();
    rewardedRotation.Advance();
    // UNKNOWN tells the caller that no video ran, so no reward is due.
    if (!unityRewardedVideo) return CallOnce(callback, ShowCompletionState::UNKNOWN);
    unityRewardedVideo->Show(std::move(callback));
}

void CommonAdManager::ShowRewardedVideoAd(AdResultCallback callback, AdCloseCallback closeCallback) {
    rewardedRotation.Advance();
    ShowRewarded(admobRewardedVideo, std::move(callback), std::move(closeCallback));
}

void CommonAdManager::ShowRewardedInterstitialAd(AdResultCallback callback, AdCloseCallback closeCallback) {
    // Nothing else ever asks again for one whose load has failed.
    LoadUnlessReady(admobRewardedInterstitial);
    ShowRewarded(admobRewardedInterstitial, std::move(callback), std::move(closeCallback));
}

// Both mediated rewarded formats end up here. Without a wrapper only `closeCallback` runs, and
// `callback` never does.
void CommonAdManager::ShowRewarded(std::optional<MediatedAd>& ad, AdResultCallback callback,
                                   AdCloseCallback closeCallback) {
    rewardedRuntime = RealTime::Now();
    if (!ad) return CallOnce(closeCallback);
    ad->Show(std::move(callback), std::move(closeCallback));
}

void CommonAdManager::DestroyRewardedInterstitialAd() {
    if (!admobRewardedInterstitial) return;
    // Disconnecting comes first, so that the old callbacks are gone before the next ad is
    // requested.
    admobRewardedInterstitial->DisconnectCallback();
    admobRewardedInterstitial->LoadAd();
}

// A completed video also restarts the interstitial interval, so no interstitial follows right
// behind it.
void CommonAdManager::TrackVideoAd(ShowCompletionState state) {
    if (state == ShowCompletionState::COMPLETED) lastInterstitialTime = RealTime::Now();
}

// Seconds since the last rewarded show was asked for, not since it ended.
float CommonAdManager::GetRewardedRunTime() const {
    return static_cast<float>(RealTime::Now() - rewardedRuntime);
}
