/*
 * Checks the settings that come from outside the app: remote values, the local config file and the
 * crash reporter's start. The remote tests share a fixture whose Sync restarts the app at a later
 * hour with a chosen address and server answer, so that one test can follow stored values over
 * several runs. The fake server counts its fetches, which tells a stored value from a fetched one.
 */
#include <gmock/gmock.h>

#include "data/AppConfig.h"
#include "data/analytics/CrashlyticsInit.h"
#include "data/remote/RemoteConfigCustom.h"
#include "engine/services/CrashReporter.h"
#include "engine/services/RemoteFetcher.h"
#include "tests/support/TestWorld.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct FakeServer : RemoteFetcher {
    void Fetch(const std::string&, std::function<void(Result)> done) override {
        ++fetchCount;
        // Answers inside the call, so the caller must cope with a callback that runs before Fetch
        // returns.
        done(answer);
    }

    Result answer;
    int fetchCount = 0;
};

class RemoteConfig : public testing::Test {
protected:
    // Runs the app anew, some hours later, and answers the release version that it then knows.
    std::string Sync(int hoursLater, RemoteFetcher::Result answer,
                     const std::string& url = "https://host/a") {
        world.device->now = world.device->now + hoursLater * DateTime::kHour;
        // The address is written before the restart, so that the new run finds it from the
        // beginning.
        world.files->Replace("/assets/config.json", R"({"remoteConfigUrl":")" + url + "\"}");
        world.Restart();
        world->Provide<RemoteFetcher>(server);
        server->answer = std::move(answer);
        RemoteConfigCustom::Init();
        // Init does not finish the sync itself, even with a server that answers at once; that
        // takes the frames below.
        EXPECT_FALSE(RemoteConfigCustom::IsRemoteConfigSync());
        world.Frames();
        EXPECT_TRUE(RemoteConfigCustom::IsRemoteConfigSync());
        return RemoteConfigCustom::GetReleaseVersion();
    }

    static RemoteFetcher::Result Release(const std::string& version) {
        return {R"({"release_version":")" + version + "\"}"};
    }

    TestWorld world;
    const std::shared_ptr<FakeServer> server = std::make_shared<FakeServer>();
};

TEST_F(RemoteConfig, WithoutAnAddressTheDefaultsApplyAndNothingIsFetched) {
    // The server has "2" ready, so an empty result shows that it was not asked. The sync still
    // counts as done.
    EXPECT_EQ(Sync(0, Release("2"), ""), "");
    EXPECT_EQ(server->fetchCount, 0);
    EXPECT_EQ(RemoteConfigCustom::GetServerInterstitialRate(), R"([{"admob":7,"unity":3}])");
    EXPECT_EQ(RemoteConfigCustom::GetServerRewardedVideoRate(), R"([{"admob":3,"unity":7}])");
    EXPECT_EQ(RemoteConfigCustom::GetVersion(), "1.0");
}

TEST_F(RemoteConfig, AnArrayMayComeAsSuchOrInsideAText) {
    // "restore" holds its array as text with escaped quotes and must come out like "gift", a real
    // array. The null version leaves the default "1.0".
    Sync(0, {R"({"gift":[{"adid":"a"}],"restore":"[{\"coin\":1}]","version":null})"});
    EXPECT_EQ(RemoteConfigCustom::GetGiftUserInfos(), R"([{"adid":"a"}])");
    EXPECT_EQ(RemoteConfigCustom::GetRestoreUserInfos(), R"([{"coin":1}])");
    EXPECT_EQ(RemoteConfigCustom::GetVersion(), "1.0");
}

TEST_F(RemoteConfig, ValuesAreKeptForTwelveHoursAndOnlyForTheirAddress) {
    EXPECT_EQ(Sync(0, Release("1")), "1");
    // After 11 hours the stored "1" still holds. One hour more makes 12 and fetches "2". A clock
    // set back by an hour fetches as well, and so does another address at the same hour.
    EXPECT_EQ(Sync(11, Release("2")), "1");
    EXPECT_EQ(server->fetchCount, 1);
    EXPECT_EQ(Sync(1, Release("2")), "2");
    EXPECT_EQ(Sync(-1, Release("3")), "3");
    EXPECT_EQ(Sync(0, Release("4"), "https://host/b"), "4");
}

TEST_F(RemoteConfig, AFailedFetchLeavesTheEarlierValues) {
    Sync(0, Release("1"));
    // Brackets nested 200000 deep are well-formed, but must be refused like the other failures and
    // not exhaust the stack.
    const std::string deep = "{\"gift\":" + std::string(200000, '[') + std::string(200000, ']') + "}";
    const RemoteFetcher::Result failures[] = {{"", "offline"}, {"<html>"}, {"[1]"}, {deep}};
    // Steps of 13 hours pass the twelve-hour limit, so each failure is a real fetch: 1 + 4 = 5.
    for (const RemoteFetcher::Result& failure : failures) EXPECT_EQ(Sync(13, failure), "1");
    EXPECT_EQ(server->fetchCount, 5);
}

TEST(AppConfig, AMalformedFileIsNamedAndGivesTheDefaults) {
    TestWorld world;
    world.files->Replace("/assets/config.json", R"({"hiddenDeviceId":"x","ads":{"enabled":"no"}})");
    // The device id is valid by itself, but one wrong member sends the whole file back to its
    // defaults.
    EXPECT_EQ(AppConfig::Get().hiddenDeviceId, "");
    EXPECT_THAT(world.TakeErrors(), ElementsAre("config.json: ads.enabled is not true or false"));
}

TEST(CrashReporting, CollectionIsSwitchedOnEvenWhenADependencyIsMissing) {
    struct Reporter : CrashReporter {
        // Passing a text to done reports a problem with the dependencies. UseDefaultApp must then
        // stay uncalled, while collection is switched on all the same.
        void CheckAndFixDependencies(std::function<void(std::string)> done) override { done("outdated"); }
        void UseDefaultApp() override { ADD_FAILURE(); }
        void SetAnalyticsCollectionEnabled(bool isEnabled) override { isCollecting = isEnabled; }
        bool isCollecting = false;
    };
    TestWorld world;
    const auto reporter = std::make_shared<Reporter>();
    world->Provide<CrashReporter>(reporter);
    Object::Create("StartUp").Add<CrashlyticsInit>();
    world.Frames(2);
    EXPECT_TRUE(reporter->isCollecting);
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("outdated")));
}

}  // namespace
