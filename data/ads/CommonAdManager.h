#pragma once

#include <optional>

#include "data/ads/AdRotation.h"
#include "data/ads/AdmobBanner.h"
#include "data/ads/MediatedAd.h"
#include "data/ads/UnityVideo.h"

// The state behind AdManagerInterface, which describes the operations: the wrappers of both networks, whose
// turn it is, and the pacing of interstitials. No network is touched before Init, that is, without consent.
class CommonAdManager {
public:
    static constexpr AdRate kDefaultRate{7, 3};

    void Init();
    void Stop();

    void SetInterstitialRate(AdRate rate);
    void SetRewardedVideoRate(AdRate rate) { rewardedRotation.Rebuild(rate); }

    void ShowInterstitialAd(AdCloseCallback closeCallback);
    void SkipInterstitial(float seconds);
    void SetLastInterstitialTime();
    void DestroyInterstitial();

    void HideBanner();
    void DestroyBanner() { admobBanner.reset(); }
    float GetBannerHeightInPixel() const;

    bool IsLoadedRewardedVideoAd();
    bool IsUnityRewardedVideoAd();
    void ShowRewardedVideoAd(AdResultCallback callback);
    void ShowRewardedVideoAd(AdResultCallback callback, AdCloseCallback closeCallback);
    void ShowRewardedInterstitialAd(AdResultCallback callback, AdCloseCallback closeCallback);
    void DestroyRewardedInterstitialAd();
    void TrackVideoAd(ShowCompletionState state);
    float GetRewardedRunTime() const;

private:
    void StartMediatedNetwork(MediatedAdNetwork& network, bool isDebugBuild);
    void StartVideoNetwork(VideoAdNetwork& network, bool isDebugBuild);
    void LoadUnityAds();
    // The network that serves the next interstitial, if one can.
    std::optional<AdTurn> TakeInterstitialTurn();
    void ShowRewarded(std::optional<MediatedAd>& ad, AdResultCallback callback,
                      AdCloseCallback closeCallback);

    std::optional<AdmobBanner> admobBanner;
    std::optional<AdmobInterstitial> admobInterstitial;
    std::optional<AdmobRewardedVideo> admobRewardedVideo;
    std::optional<AdmobRewardedInterstitial> admobRewardedInterstitial;
    std::optional<UnityVideo> unityVideo;
    std::optional<UnityRewardedVideo> unityRewardedVideo;

    AdRate interstitialRate = kDefaultRate;
    AdRotation interstitialRotation;
    AdRotation rewardedRotation;

    double skipTime = 0;
    double lastInterstitialTime = 0;
    double rewardedRuntime = 0;
    bool isFirst = true;
    MainThreadGate gate;
};
