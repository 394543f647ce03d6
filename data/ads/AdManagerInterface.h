#pragma once

#include <string_view>

#include "data/ads/AdCallbacks.h"

// The game's way to the two ad networks. Every callback runs on the main thread: at once when there is
// nothing to show, otherwise on a later frame. Times are real time.
class AdManagerInterface {
public:
    // The coins that a watched video is worth in the continue dialog.
    static constexpr int watchVideoPrice = 100;

    // Starts both networks, unless they run already or the settings turn ads off.
    static void Init();
    // Ends the banner and the interstitials; rewarded ads stay.
    static void Stop();

    static void SetInterstitialRate(int admob, int unity);
    static void SetRewardedVideoRate(int admob, int unity);
    // Sets both from the remote values' texts. If either is unreadable, negative or absurd, both get 7 and 3.
    static void SetRemoteRates(std::string_view interstitialRates, std::string_view rewardedVideoRates);

    // Shows one if the pacing allows and a network has one, and calls back in any case. The callback hides
    // the loading overlay.
    static void ShowInterstitialAd(AdCloseCallback closeCallback);
    static void SkipInterstitial(float seconds);
    // Restarts the pacing and reloads the first network's interstitial.
    static void SetLastInterstitialTime();
    static void DestroyInterstitial();

    static void HideBanner();
    static void DestroyBanner();
    // For a screen 640 wide; 100 while there is no banner.
    static float GetBannerHeightInPixel();

    // Also starts loading what is missing.
    static bool IsLoadedRewardedVideoAd();
    // Which form of ShowRewardedVideoAd is next: true for the one without a close callback.
    static bool IsUnityRewardedVideoAd();
    // The second network: `callback` ends every show, with UNKNOWN for a failure.
    static void ShowRewardedVideoAd(AdResultCallback callback);
    // The first network: `callback` only reports COMPLETED, and `closeCallback` ends every show.
    static void ShowRewardedVideoAd(AdResultCallback callback, AdCloseCallback closeCallback);
    static void ShowRewardedInterstitialAd(AdResultCallback callback, AdCloseCallback closeCallback);
    // Forgets it and its callbacks, and requests a new one.
    static void DestroyRewardedInterstitialAd();
    // A completed video restarts the pacing of interstitials.
    static void TrackVideoAd(ShowCompletionState state);
    // Seconds since the last rewarded ad was started.
    static float GetRewardedRunTime();
};
