#pragma once

#include <memory>
#include <string>

#include "data/MainThreadGate.h"
#include "data/ads/AdCallbacks.h"
#include "engine/services/MediatedAdNetwork.h"

// One full-screen format of the first network: interstitial, rewarded video or rewarded interstitial. It
// holds the next ad, shows it, and asks for a new one afterwards, since each can be shown only once.
class MediatedAd {
public:
    // Requests the first ad.
    MediatedAd(MediatedAdNetwork& network, AdFormat format, std::string unitId);

    bool IsLoaded() const { return held && held->CanShow(); }
    // Discards the held ad and requests another, unless a request is under way.
    void LoadAd();
    // `earned` is called only with COMPLETED. `closed` ends every show, at once when there is no ad.
    void Show(AdResultCallback earned, AdCloseCallback closed);
    // Whether the last show ended without the ad having appeared.
    bool HasFailed() const { return hasFailed; }
    // Takes down an ad that is on screen, without calling back.
    void DisconnectCallback();

private:
    void OnShowEvent(FullScreenAd::Event event);

    MediatedAdNetwork& network;
    AdFormat format;
    std::string unitId;
    bool isLoading = false;
    bool hasFailed = false;
    std::shared_ptr<FullScreenAd> held;
    std::shared_ptr<FullScreenAd> showing;
    AdResultCallback earnedCallback;
    AdCloseCallback closedCallback;
    MainThreadGate loadGate;
    MainThreadGate showGate;
};

using AdmobInterstitial = MediatedAd;
using AdmobRewardedVideo = MediatedAd;
using AdmobRewardedInterstitial = MediatedAd;
