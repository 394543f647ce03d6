/*
 * Plays both ad networks from two settings, mediatedEnding and videoEnding, which start equal but
 * can be changed separately. Each load or show works out its outcome at once and passes the
 * notification through deliver, so a test can delay the callback without changing what it reports.
 * Shown ads of both networks go into one list, in the order of the calls.
 */
#include "platform/services/ScriptedAds.h"

#include "engine/World.h"

namespace {

using Ending = ScriptedAds::Ending;

constexpr std::pair<std::string_view, Ending> kEndings[] = {
    {"complete", Ending::Complete}, {"skip", Ending::Skip}, {"fail", Ending::Fail}, {"none", Ending::None}};

constexpr float kBannerWidth = 1280;
constexpr float kBannerHeight = 200;

class ScriptedAd final : public FullScreenAd {
public:
    ScriptedAd(ScriptedAds& script, AdFormat adFormat, std::string unit)
        : ads(script), format(adFormat), unitId(std::move(unit)) {}

    // An ad can be shown once; another showing needs another Load.
    bool CanShow() const override { return !wasShown; }

    void Show(std::function<void(Event)> notify) override {
        wasShown = true;
        ads.shown.push_back(unitId);
        // Captures the ending by value, so a later change of the script does not affect a
        // notification held back. A completed rewarded ad sends EarnedReward and then Closed, a
        // completed interstitial or a skipped ad only Closed, and Fail or None sends FailedToShow.
        ads.deliver([notify, ending = ads.mediatedEnding, isRewarded = format != AdFormat::Interstitial] {
            if (ending == Ending::Complete && isRewarded) notify(Event::EarnedReward);
            notify(ending == Ending::Complete || ending == Ending::Skip ? Event::Closed
                                                                        : Event::FailedToShow);
        });
    }

private:
    ScriptedAds& ads;
    AdFormat format;
    std::string unitId;
    bool wasShown = false;
};

class ScriptedBanner final : public BannerView {
public:
    explicit ScriptedBanner(ScriptedAds& script) : ads(script) {}

    void Load(std::function<void(bool)> done) override {
        // Set before the notification is delivered, so the banner has its size even while that is
        // held back.
        isLoaded = ads.mediatedEnding != Ending::None;
        ads.deliver([done, isLoaded = isLoaded] { done(isLoaded); });
    }
    void Show() override {}
    void Hide() override {}
    float WidthInPixels() const override { return isLoaded ? kBannerWidth : 0; }
    float HeightInPixels() const override { return isLoaded ? kBannerHeight : 0; }

private:
    ScriptedAds& ads;
    bool isLoaded = false;
};

}  // namespace

// One object serves as both networks, so the returned reference controls and records both.
ScriptedAds& ScriptedAds::Install(World& world, Ending ending) {
    const auto ads = std::make_shared<ScriptedAds>(ending);
    world.Provide<MediatedAdNetwork>(ads);
    world.Provide<VideoAdNetwork>(ads);
    return *ads;
}

// The match is exact: "skip" gives Skip, while "Skip" gives nothing.
std::optional<Ending> ScriptedAds::ParseEnding(std::string_view name) {
    for (const auto& [text, ending] : kEndings) {
        if (text == name) return ending;
    }
    return std::nullopt;
}

void ScriptedAds::Load(AdFormat format, const std::string& unitId,
                       std::function<void(std::shared_ptr<FullScreenAd>)> done) {
    std::shared_ptr<FullScreenAd> ad;
    // Only None leaves the ad null. With Fail it still loads, and fails when shown.
    if (mediatedEnding != Ending::None) ad = std::make_shared<ScriptedAd>(*this, format, unitId);
    deliver([done, ad] { done(ad); });
}

std::unique_ptr<BannerView> ScriptedAds::CreateBanner(const std::string&) {
    return std::make_unique<ScriptedBanner>(*this);
}

void ScriptedAds::Initialize(const std::string&, bool, std::function<void(bool)> done) {
    deliver([done] { done(true); });
}

void ScriptedAds::Load(std::string_view, std::function<void(bool)> done) {
    deliver([done, isLoaded = videoEnding != Ending::None] { done(isLoaded); });
}

void ScriptedAds::Show(std::string_view placement,
                       std::function<void(std::optional<ShowCompletionState>)> done) {
    shown.emplace_back(placement);
    // Stays empty for Fail and None, which tells the caller that the video did not finish in
    // either way.
    std::optional<ShowCompletionState> state;
    if (videoEnding == Ending::Complete) state = ShowCompletionState::COMPLETED;
    if (videoEnding == Ending::Skip) state = ShowCompletionState::SKIPPED;
    deliver([done, state] { done(state); });
}
