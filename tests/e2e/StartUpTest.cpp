/*
 * Starts the whole game in a headless world and checks what a player meets at launch: consent,
 * first level, ads, saved progress, reminders and outgoing links. A test builds a PlayedGame, or a
 * Headless host or Driver where it must step in before start-up or watch it fail, then drives it
 * with script lines and clicks. Results are read from the simulated device, the scripted ads and
 * the game's own static state. Restart starts the game again over what was stored, which is how
 * persistence is proved.
 */
#include <filesystem>
#include <fstream>

#include "app/Wiring.h"
#include "data/AppConfig.h"
#include "data/AppState.h"
#include "data/ads/AdManagerInterface.h"
#include "data/levels/LevelData.h"
#include "data/player/InventoryData.h"
#include "data/player/UserData.h"
#include "engine/storage/Preferences.h"
#include "framework/native/NativeInterface.h"
#include "framework/notifications/BRLNManager.h"
#include "platform/system/Folders.h"
#include "screens/Director.h"
#include "tests/e2e/support/PlayedGame.h"
#include "tools/driver/GameState.h"

using namespace testing;
using Brindle::BRLNManager;

namespace {

constexpr auto kAdsComplete = ScriptedAds::Ending::Complete;

TEST(StartUp, AFreshInstallOutsideTheConsentRegionsGoesStraightToLevelOne) {
    for (const char* country : {"US", "CH"}) {
        PlayedGame game({.ads = kAdsComplete, .host = {.country = country}});
        // The clock is read before any Wait, so it shows how long construction itself took: at
        // least 0.9 + 0.5 = 1.4 seconds and less than 1.7. A step placed above this check would
        // shift the reading.
        const double kBarAndFade = 0.9 + 0.5;
        EXPECT_THAT(World::Time(), AllOf(Ge(kBarAndFade), Lt(kBarAndFade + 0.3)));

        game.Wait(3);
        EXPECT_EQ(game.Number("level"), 1);
        EXPECT_THAT(game.Dialogs(), IsEmpty());
        EXPECT_THAT(game.Labels(), Contains("Hold to aim, release to shoot."));
        EXPECT_TRUE(UserData::IsAgreePrivacyPolicy());
        EXPECT_TRUE(AdManagerInterface::IsLoadedRewardedVideoAd());
    }
}

TEST(StartUp, InsideTheConsentRegionsNothingStartsUntilThePlayerAccepts) {
    // The second member is the page that the policy link must open, which differs by country.
    const std::pair<const char*, const char*> regions[] = {{"GB", "pages/privacy.html"},
                                                           {"KR", "pages/privacy-ko.html"}};
    for (const auto& [country, policy] : regions) {
        PlayedGame game({.ads = kAdsComplete, .host = {.country = country}});
        game.Await("PrivacyPolicyPopup");
        // Neither the back key nor a touch on the board may get past the popup. The expectations
        // below confirm it: the popup is still the sole dialog, no ad is loaded and no shot was
        // counted.
        game.Run("back\nwait 3\npress 320 400\nrelease\nwait 2");
        game.Click("OnClickPrivacyPolicy");
        EXPECT_THAT(game.Host().GetDevice().openedLinks, ElementsAre(policy));
        EXPECT_THAT(game.Dialogs(), ElementsAre("PrivacyPolicyPopup"));
        EXPECT_FALSE(UserData::IsAgreePrivacyPolicy());
        EXPECT_FALSE(AdManagerInterface::IsLoadedRewardedVideoAd());
        EXPECT_EQ(UserData::ShootCount(), 0);

        game.Click("OnClickAccept");
        game.Run("dismiss");
        EXPECT_TRUE(AdManagerInterface::IsLoadedRewardedVideoAd());
        // The second start must show no dialog, which proves that the acceptance was stored and
        // not just held in memory.
        game.Restart();
        game.Wait(3);
        EXPECT_THAT(game.Dialogs(), IsEmpty());
    }
}

TEST(StartUp, TheFirstMinuteOfAnInstallHasNoInterstitial) {
    PlayedGame game({.ads = kAdsComplete});
    // Same pause and retry twice, on either side of the limit: the first after 48 waited seconds,
    // the second after 12 more, so 60 in all on top of the start-up time.
    game.Run("dismiss\nwait 48");
    game.Click("OnClickPause");
    game.Click("OnClickRetry");
    EXPECT_THAT(game.Ads().shown, IsEmpty());

    game.Run("dismiss\nwait 12");
    game.Click("OnClickPause");
    game.Click("OnClickRetry");
    EXPECT_THAT(game.Ads().shown, SizeIs(1));
    game.Run("dismiss\nshoot 90");
}

TEST(StartUp, ProgressIsThereAtTheNextStart) {
    PlayedGame game({.coins = 70});
    game.Run("dismiss\nshoot 90");
    // Read before the restart, because the best score loaded afterwards is compared with it.
    const int score = game.Number("score");
    game.Restart();
    EXPECT_EQ(game.Page(), "LevelPage");
    EXPECT_EQ(game.Number("cleared"), 1);
    EXPECT_EQ(AppState::GetLevel(1)->BestScore(), score);
    EXPECT_EQ(game.Count(ItemId::kCoin), 70);
    EXPECT_TRUE(std::filesystem::exists(game.Host().DataPath() + "/levelData.dat"));
}

TEST(StartUp, LostProgressIsReportedAndTheGameBeginsAgain) {
    PlayedGame game;
    // Must be set before the restart, as the report is sent while the game starts.
    game.expectsFaults = true;
    // Claims 35 cleared levels although this game has played none, so the preference and the saved
    // progress contradict each other. The report has to carry that 35, and play resumes at level
    // 1.
    Preferences::SetInt("LAST_CLEARED_LEVEL", 35);
    game.Restart();
    EXPECT_THAT(game.Sent("BUG"),
                ElementsAre(AllOf(HasSubstr("From=Director"), EndsWith("lastClearedLevel :35,"))));
    EXPECT_EQ(game.Number("level"), 1);
}

TEST(StartUp, TheConfiguredDeviceGetsLostProgressBackInThePreferences) {
    const TestLevels levels(2, {});
    // Built by hand instead of through PlayedGame, so that the preference and the device id can be
    // set between WireGame and the first Wait.
    Headless host({.levelFolder = levels.Path()});
    WireGame(host.GetWorld());
    Preferences::SetInt("LAST_CLEARED_LEVEL", 35);
    AppConfig::Get().hiddenDeviceId = Brindle::NativeInterface::AdvertiserIdentifier();
    host.Wait(2);
    EXPECT_EQ(GameState::PageName(), "LevelPage");
    EXPECT_TRUE(UserData::IsAgreePrivacyPolicy());

    host.Restart();
    WireGame(host.GetWorld());
    host.Wait(2);
    EXPECT_FALSE(AppState::UsesSaveFiles());
    // 35 cleared levels make 36 the one last opened, with the number coming from the preferences
    // and not from save files.
    EXPECT_EQ(AppState::GetLastOpenedLevel().levelNumber, 36);
}

TEST(StartUp, AnUnreadableCatalogueEndsTheGameBeforeAnySaveIsTouched) {
    const TestLevels levels(1, {});
    const TemporaryFolder data;
    // The array is opened but never closed, so the JSON cannot be parsed. The stream is a
    // temporary, so the text is flushed and the file closed before the Driver reads it.
    std::ofstream(levels.Path() + "/Packages/packages.txt") << "{\"array\": [";
    const DriverOptions options{.host = {.dataFolder = data.Path(), .levelFolder = levels.Path()}};
    // Braces matter here: Driver(options); would declare a new variable called options instead of
    // building a Driver from the existing one.
    EXPECT_THAT([&] { Driver{options}; }, ThrowsMessage<DriverError>(HasSubstr("packages.txt")));
    // Lock files are tolerated, any other extension counts as a touched save. The folder belongs
    // to the test, so it outlives the failed Driver.
    for (const auto& file : std::filesystem::directory_iterator(data.Path()))
        EXPECT_EQ(file.path().extension(), ".lock") << file;
}

TEST(Policy, RemindersAreScheduledOnlyInTheBackgroundAndWhileSwitchedOn) {
    PlayedGame game;
    int scheduled = 0;
    // The two handlers keep a tally of pending reminders: plus one for a registration, back to
    // zero when they are withdrawn.
    BRLNManager::OnRegister().Add([&](const auto&...) { ++scheduled; });
    BRLNManager::OnUnregister().Add([&] { scheduled = 0; });
    game.Run("background");
    EXPECT_GT(scheduled, 0);
    game.Run("foreground");
    EXPECT_EQ(scheduled, 0);
    // The tally is already zero here, so a registration made while switched off would show up in
    // the last check.
    BRLNManager::SetIsEnabled(false);
    game.Run("background");
    EXPECT_EQ(scheduled, 0);
}

TEST(Policy, APlayerWhoBecomesFreeOfAdsSeesNoMoreInterstitials) {
    PlayedGame game({.cleared = 1, .ads = kAdsComplete});
    InventoryData::Gain(ItemId::kAdsFree, 1, "gift");
    // The second round runs after a restart, so the gift must have been saved as well. Waiting 60
    // seconds rules out the first-minute rule as the reason why no interstitial appears.
    for (int start = 0; start < 2; ++start) {
        game.Run("open 2\ndismiss\nwait 60");
        game.Click("OnClickPause");
        game.Click("OnClickRetry");
        EXPECT_THAT(game.Ads().shown, IsEmpty());
        game.Restart();
    }
}

TEST(Policy, EveryShippedLinkLeadsToAPageAndASupportAddressGetsAMail) {
    PlayedGame game;
    std::vector<std::string>& opened = game.Host().GetDevice().openedLinks;
    AppConfig::Links& links = AppConfig::Get().links;
    // Replaces the device's list of opened links with two that no call below opens; the Director
    // calls then append theirs, and the loop checks them together. Without a support address,
    // feedback too must lead to a page in the assets.
    opened = {links.otherTitleStore, links.privacyPolicyKorea};
    Director::Rate();
    Director::PrivacyPolicy();
    Director::SendFeedback();
    for (const std::string& page : opened)
        EXPECT_TRUE(std::filesystem::is_regular_file(Folders::Assets() + "/" + page)) << page;

    links.supportMail = "help@example.com";
    Director::SendFeedback();
    EXPECT_THAT(opened.back(),
                StartsWith("mailto:help@example.com?subject=Fizzwick&body=How%20can%20we%20help%3F%0A"));
    // The mail text is percent-encoded: %20 is a space, %3A a colon, and in the start of the body
    // %3F is a question mark and %0A a line break.
    EXPECT_THAT(opened.back(), HasSubstr("app_version%20%3A%20" + game.GetWorld().Setup().version));
}

}  // namespace
