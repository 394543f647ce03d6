#pragma once

#include <string_view>

#include "data/MainThreadGate.h"
#include "data/ads/AdCallbacks.h"

// One placement of the second network: the interstitial video or the rewarded one.
class UnityVideo {
public:
    UnityVideo(VideoAdNetwork& network, std::string_view placement)
        : network(network), placement(placement) {}

    // Stays true after a show, while the next video loads.
    bool IsLoaded() const { return isLoaded; }
    void LoadAd();
    // `callback` gets UNKNOWN when the video could not be shown.
    void Show(AdResultCallback callback);

private:
    void Request();
    void OnShowEnded(std::optional<ShowCompletionState> state);

    VideoAdNetwork& network;
    std::string_view placement;
    bool isLoaded = false;
    bool isLoading = false;
    bool isShowing = false;
    AdResultCallback completeCallback;
    MainThreadGate gate;
};

using UnityRewardedVideo = UnityVideo;
