#include <gmock/gmock.h>

#include <thread>

#include "data/AppConfig.h"
#include "data/AppState.h"
#include "data/ads/AdManagerInterface.h"
#include "data/levels/LevelData.h"
#include "platform/services/ScriptedAds.h"
#include "tests/support/TestWorld.h"

namespace {

using enum ScriptedAds::Ending;
using Facade = AdManagerInterface;
using testing::ElementsAre;

// The ad facade and its wrappers, over the scripted networks.
class Ads : public testing::Test {
protected:
    Ads() {
        AppConfig::Get().ads.interstitial.unitId = "interstitial";
        AppConfig::Get().ads.rewardedVideo.unitId = "rewarded";
    }

    void Start() {
        Facade::Init();
        Settle();
    }
    void Settle() { world.Frames(3); }

    // What was shown; either way the caller must have been called back exactly once.
    std::string InterstitialAfter(float seconds) {
        // The wait comes before the clearing, so that a notification arriving during it is not
        // taken for an answer to this show.
        world.Wait(seconds);
        heard.clear();
        ads.shown.clear();
        Facade::ShowInterstitialAd(onClose);
        Settle();
        // Holds even when nothing is shown: a caller waiting for the close to go on with the game
        // must not be left hanging.
        EXPECT_EQ(heard, "closed ");
        return ads.shown.empty() ? "nothing" : ads.shown.front();
    }

    // As an offer does it. Answers the callbacks that came.
    std::string WatchVideo() {
        heard.clear();
        if (!Facade::IsLoadedRewardedVideoAd()) return "none";
        // The form of the call chooses the network's way of answering: one callback for the result
        // alone, or a second one for the close.
        if (Facade::IsUnityRewardedVideoAd()) {
            Facade::ShowRewardedVideoAd(onResult);
        } else {
            Facade::ShowRewardedVideoAd(onResult, onClose);
        }
        Settle();
        return heard;
    }

    TestWorld world;
    ScriptedAds& ads = ScriptedAds::Install(*world, Complete);
    std::string heard;
    // The trailing blanks keep the words apart, so that "completed closed " records the order of
    // the callbacks as well as their number.
    const AdCloseCallback onClose = [this] { heard += "closed "; };
    const AdResultCallback onResult = [this](ShowCompletionState state) {
        // The state's numeric value picks the word: 0 is skipped, 1 completed, 2 unknown.
        // Reordering the enum would change what the tests read.
        heard += std::array{"skipped ", "completed ", "unknown "}[static_cast<int>(state)];
        Facade::TrackVideoAd(state);
    };
};

TEST_F(Ads, NoNetworkIsTouchedBeforeInitOrWithAdsTurnedOff) {
    // Any notification at all fails the test, which also catches a load that is started but never
    // shown.
    ads.deliver = [](auto) { ADD_FAILURE(); };
    EXPECT_EQ(InterstitialAfter(50), "nothing");
    EXPECT_EQ(WatchVideo(), "none");
    // Set before Start, because Init must find the ads already turned off.
    AppConfig::Get().ads.enabled = false;
    Start();
    EXPECT_EQ(WatchVideo(), "none");
}

TEST_F(Ads, InterstitialsArePaced) {
    Start();
    AppState::Get().sLoadingAd = Object::Create("Overlay");
    AppState::ShowLoadingAd(false);
    // The waits add up: 44 seconds are too few, and 2 more bring the total to 46, which is enough.
    EXPECT_EQ(InterstitialAfter(44), "nothing");
    EXPECT_FALSE(AppState::Get().sLoadingAd->IsActiveSelf());
    EXPECT_EQ(InterstitialAfter(2), "interstitial");
    EXPECT_TRUE(AppState::Get().sLoadingAd->IsActiveSelf());
    EXPECT_EQ(InterstitialAfter(30), "nothing");
    WatchVideo();
    // Sixty seconds have passed since the last interstitial, so it is the video watched halfway
    // that holds this one back: rewarded videos restart the pause too.
    EXPECT_EQ(InterstitialAfter(30), "nothing");
    Facade::SkipInterstitial(60);
    EXPECT_EQ(InterstitialAfter(59), "nothing");
    ads.mediatedEnding = Fail;
    EXPECT_EQ(InterstitialAfter(2), "interstitial");
    // No time passes between the two shows. The first one failed and left the pause unstarted, so
    // the next is allowed at once; the same holds for the one after it.
    EXPECT_EQ(InterstitialAfter(0), "interstitial") << "a failed show does not count";

    ads.mediatedEnding = Complete;
    EXPECT_EQ(InterstitialAfter(0), "interstitial");
    // One step of 46 seconds instead of many short frames, as when the window did not run for that
    // long.
    world->Step(46);
    EXPECT_EQ(InterstitialAfter(0), "interstitial") << "time counts while the window is minimised";
}

TEST_F(Ads, TheSecondNetworksTurnWaitsForLevel20ButItStandsIn) {
    Start();
    // All the weight goes to the second network, yet the first is shown until level 20 has been
    // cleared.
    Facade::SetInterstitialRate(0, 1);
    EXPECT_EQ(InterstitialAfter(46), "interstitial");
    // A star stored for level 20 marks it as cleared and opens the second network's turn.
    LevelData{.levelNumber = 20}.SetStarCount(1);
    EXPECT_EQ(InterstitialAfter(46), "video");
    EXPECT_EQ(InterstitialAfter(30), "nothing");

    // Now the first network has nothing to offer. Although the weights give it every turn, the
    // second stands in for it.
    ads.mediatedEnding = None;
    Facade::SetLastInterstitialTime();
    Facade::SetInterstitialRate(1, 0);
    EXPECT_EQ(InterstitialAfter(46), "video");
    Facade::SetInterstitialRate(0, 0);
    // With both weights at zero nobody stands in, however long the pause has been.
    EXPECT_EQ(InterstitialAfter(46), "nothing");
}

TEST_F(Ads, RemoteWeightsShareTheVideosAndBadOnesCountAsSevenToThree) {
    const char* good = R"([{"admob":1,"unity":4}])";
    // Each row holds the interstitial weights, the rewarded weights and the first network's share
    // of ten videos. Weights of 1 to 4 give it 2 of 10, and 0 to 0 leaves all ten to the second.
    // Bad interstitial weights spoil good rewarded ones as well, so either string can bring back 7
    // to 3.
    const std::tuple<const char*, const char*, int> cases[] = {
        {good, good, 2},
        {good, R"([{"admob":0,"unity":0}])", 0},
        {"oops", good, 7},
        {good, "[]", 7},
        {good, R"([{"admob":-1,"unity":3}])", 7},
        {R"([{"admob":1,"unity":2000000000}])", good, 7},
    };
    Start();
    for (const auto& [interstitial, rewarded, firstNetworkShare] : cases) {
        Facade::SetRemoteRates(interstitial, rewarded);
        ads.shown.clear();
        // The share is expected exactly, so the turns must follow the weights over any such ten
        // and not merely on average.
        for (int i = 0; i < 10; ++i) WatchVideo();
        EXPECT_EQ(ads.shown.size(), 10);
        EXPECT_EQ(std::ranges::count(ads.shown, "rewarded"), firstNetworkShare) << interstitial << rewarded;
    }
}

TEST_F(Ads, EachNetworkReportsEachEndingInItsOwnWay) {
    // The words expected from the first network and from the second. The first tells a skip or a
    // failure by a close without a result; the second names both in its single result.
    const std::tuple<ScriptedAds::Ending, const char*, const char*> cases[] = {
        {None, "none", "none"},
        {Complete, "completed closed ", "completed "},
        {Skip, "closed ", "skipped "},
        {Fail, "closed ", "unknown "},
    };
    for (const auto& [ending, first, second] : cases) {
        ads.mediatedEnding = ads.videoEnding = ending;
        Start();
        // Asking also prompts a load where none is ready, and the frames after it let that load
        // arrive under the new ending.
        Facade::IsLoadedRewardedVideoAd();
        Settle();
        Facade::SetRewardedVideoRate(1, 0);
        EXPECT_EQ(WatchVideo(), first);
        Facade::SetRewardedVideoRate(0, 1);
        EXPECT_EQ(WatchVideo(), second);
    }
}

TEST_F(Ads, AskingWhileAnAdShowsOrLoadsNeitherLosesItNorAsksTwice) {
    Start();
    std::vector<std::function<void()>> pending;
    // Notifications are held back here, so the test decides when and in which order they arrive.
    ads.deliver = [&](std::function<void()> notify) { pending.push_back(std::move(notify)); };
    Facade::ShowRewardedVideoAd(onResult, onClose);
    for (int i = 0; i < 5; ++i) Facade::IsLoadedRewardedVideoAd();
    // One belongs to the show, which leaves a single load for all five questions.
    ASSERT_EQ(pending.size(), 2);
    // Delivered in reverse, so the load is reported while the earlier ad still counts as showing.
    // The show's own callbacks must survive that.
    pending[1]();
    pending[0]();
    world.Frames();
    EXPECT_EQ(heard, "completed closed ");
}

TEST_F(Ads, ADestroyedRewardedInterstitialCallsNobodyAndIsReplaced) {
    Start();
    Facade::ShowRewardedInterstitialAd(onResult, onClose);
    // Destroyed before a frame has run, while the notification of the show is still on its way.
    Facade::DestroyRewardedInterstitialAd();
    Settle();
    EXPECT_EQ(heard, "");
    Facade::ShowRewardedInterstitialAd(onResult, onClose);
    Settle();
    EXPECT_EQ(heard, "completed closed ");
}

TEST_F(Ads, StoppingLeavesOnlyTheRewardedAds) {
    Facade::Init();
    Facade::Stop();
    EXPECT_EQ(InterstitialAfter(50), "nothing");
    // A result without a close shows that the video came through the call with one callback.
    EXPECT_EQ(WatchVideo(), "completed ");
    Start();
    EXPECT_EQ(InterstitialAfter(50), "interstitial");
}

using AdsThreads = Ads;

TEST_F(AdsThreads, NotificationsFromOtherThreadsTakeEffectOnTheMainThread) {
    std::vector<std::jthread> threads;
    // Each notification runs on a thread of its own.
    ads.deliver = [&](std::function<void()> notify) { threads.emplace_back(std::move(notify)); };
    // Uses the ad state while the notifications are on their way, so that a race would show.
    const auto keepBusyUntil = [&](const std::function<bool()>& isDone) {
        // Ten rounds at most, so that a lost notification fails the test instead of hanging it.
        for (int round = 0; round < 10 && !isDone(); ++round) {
            Facade::IsLoadedRewardedVideoAd();
            world.Frames();
            // Destroying a jthread joins it, so this round's notifications have been handed over
            // before the next round begins.
            threads.clear();
        }
        EXPECT_TRUE(isDone());
    };
    Facade::Init();
    keepBusyUntil(Facade::IsLoadedRewardedVideoAd);
    world.Wait(46);

    std::vector<std::thread::id> callers;
    const auto note = [&](auto...) { callers.push_back(std::this_thread::get_id()); };
    Facade::ShowInterstitialAd(note);
    Facade::ShowRewardedVideoAd(note);
    Facade::ShowRewardedVideoAd(note, note);
    // Four calls are due: one close for the interstitial, one result for the second network's
    // video, and a result and a close for the first network's.
    keepBusyUntil([&] { return callers.size() == 4; });
    EXPECT_THAT(callers, testing::Each(std::this_thread::get_id()));
    EXPECT_THAT(ads.shown, ElementsAre("interstitial", "rewardedVideo", "rewarded"));
    EXPECT_EQ(InterstitialAfter(1), "nothing");
}

}  // namespace
