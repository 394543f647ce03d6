#pragma once

#include <functional>
#include <memory>
#include <string>

// The first of the two ad networks: it hands out ad objects that are shown once. Every operation is called on
// the main thread. Notifications may come on any thread, also from inside the call, but not after the network
// is destroyed.

enum class AdFormat { Interstitial, RewardedVideo, RewardedInterstitial };

// Destroying an ad that is on screen takes it down.
class FullScreenAd {
public:
    // A show ends with exactly one of Closed and FailedToShow. EarnedReward comes before Closed.
    enum class Event { EarnedReward, Closed, FailedToShow };

    virtual ~FullScreenAd() = default;

    virtual bool CanShow() const = 0;
    virtual void Show(std::function<void(Event)> notify) = 0;
};

// A strip across the whole width at the bottom of the screen. It shows itself once loaded, until it is hidden
// or destroyed.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void Load(std::function<void(bool isLoaded)> done) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual float WidthInPixels() const = 0;
    virtual float HeightInPixels() const = 0;
};

class MediatedAdNetwork {
public:
    // The player's consent, in the terms of each of the three networks that this one mediates.
    struct Consent {
        std::string optInVersion;
        bool hasUserConsent = false;
        bool isNonBehavioural = false;
    };

    virtual ~MediatedAdNetwork() = default;

    virtual void SetConsent(const Consent&) {}
    virtual void Initialize() {}
    virtual void SetMuted(bool) {}

    // Ads may be asked for before Initialize. `done` is called once, with null when there is no ad.
    virtual void Load(AdFormat format, const std::string& unitId,
                      std::function<void(std::shared_ptr<FullScreenAd>)> done) = 0;
    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unitId) = 0;
};
