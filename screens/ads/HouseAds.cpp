/*
 * Answers interstitial, rewarded and banner requests with the game's own tip card and strip, so
 * load callbacks run at once and report success. One HouseAds object is provided to the world
 * under both network interfaces. Full-screen ads go either through a CardAd, which sends events,
 * or through the placement-based Show, and both end in HouseCard::Show.
 */
#include "screens/ads/HouseAds.h"

#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "screens/ads/HouseBanner.h"
#include "screens/ads/HouseCard.h"

namespace {

class CardAd : public FullScreenAd {
public:
    explicit CardAd(bool isRewarded) : isRewarded(isRewarded) {}
    ~CardAd() override {
        // Dropping the ad while its card is open removes the card without a Closed event, as only
        // the card's own close path calls back.
        if (card) card->Owner().Destroy();
    }

    bool CanShow() const override { return !wasShown; }
    void Show(std::function<void(Event)> notify) override {
        wasShown = true;
        // The callback keeps copies of the flag and of notify instead of this, so it does not need
        // the ad to be alive.
        card = HouseCard::Show(isRewarded, [pays = isRewarded, notify](bool wasSeenToTheEnd) {
            // A rewarded card seen to the end sends EarnedReward and then Closed; one left early
            // sends Closed alone.
            if (pays && wasSeenToTheEnd) notify(Event::EarnedReward);
            notify(Event::Closed);
        });
    }

private:
    bool isRewarded;
    bool wasShown = false;
    Handle<HouseCard> card;
};

class TipsBanner : public BannerView {
public:
    ~TipsBanner() override {
        if (strip) strip->Destroy();
    }

    void Load(std::function<void(bool)> done) override {
        if (!strip) strip = Object::Create("HouseBanner").Add<HouseBanner>().Owner();
        done(true);
    }
    void Show() override { SetShown(true); }
    void Hide() override { SetShown(false); }
    float WidthInPixels() const override { return World::GetScreen().size.x; }
    float HeightInPixels() const override { return HouseBanner::kHeight * Canvas::ScaleFactor(); }

private:
    void SetShown(bool isShown) {
        if (strip) strip->SetActive(isShown);
    }

    Handle<Object> strip;
};

}  // namespace

void HouseAds::Install(World& world) {
    const auto ads = std::make_shared<HouseAds>();
    world.Provide<MediatedAdNetwork>(ads);
    world.Provide<VideoAdNetwork>(ads);
}

void HouseAds::Load(AdFormat format, const std::string&,
                    std::function<void(std::shared_ptr<FullScreenAd>)> done) {
    // Formats other than Interstitial get the countdown and can pay.
    done(std::make_shared<CardAd>(format != AdFormat::Interstitial));
}

std::unique_ptr<BannerView> HouseAds::CreateBanner(const std::string&) {
    return std::make_unique<TipsBanner>();
}

void HouseAds::Show(std::string_view placement,
                    std::function<void(std::optional<ShowCompletionState>)> done) {
    HouseCard::Show(placement == kRewardedPlacement, [done](bool wasSeenToTheEnd) {
        // For any placement but the rewarded one the card counts as seen from the start, so
        // closing it at once gives COMPLETED.
        done(wasSeenToTheEnd ? ShowCompletionState::COMPLETED : ShowCompletionState::SKIPPED);
    });
}
