/*
 * Opens dialogs over a running game, taps their controls and checks coins, items, closings and
 * what is left on screen. Most of the work goes through one helper, which closes what start-up
 * left open and counts each closing of the dialogs it opens. Scripted ads stand in for videos,
 * except in the tests that install the house ads. Later tests measure the layout of dialogs at
 * several screen sizes, and the last two check a reward table and a scaling widget by themselves.
 */
#include <algorithm>
#include <limits>

#include "data/ads/AdManagerInterface.h"
#include "data/player/InventoryData.h"
#include "data/player/UserData.h"
#include "engine/draw/Drawable.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "framework/BRSound.h"
#include "framework/notifications/BRLNManager.h"
#include "framework/popups/BRPopupManager.h"
#include "progression/gifts/GiftPopup.h"
#include "screens/ads/HouseAds.h"
#include "screens/dialogs/clear/ClearPopup.h"
#include "screens/dialogs/clear/ClearRewards.h"
#include "screens/dialogs/level/ContinuePopup.h"
#include "screens/dialogs/level/FailPopup.h"
#include "screens/dialogs/shop/ItemStorePopup.h"
#include "screens/play/PlayPage.h"
#include "screens/play/StartChain.h"
#include "tests/e2e/support/PlayedGame.h"
#include "tests/support/TestWorld.h"
#include "tools/driver/GameState.h"
#include "tools/driver/View.h"
#include "widgets/AdjustmentPopup.h"
#include "widgets/ItemCounter.h"
#include "widgets/Reward.h"

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Le;
using testing::Not;
using enum ScriptedAds::Ending;

namespace {

// A game at rest, over which a test opens the dialog that it is about.
struct DialogGame : PlayedGame {
    explicit DialogGame(const Options& options) : PlayedGame(options) { CloseDialogs(); }

    void Open(const char* name, std::any param = {}) {
        // The callback runs at closing and holds a pointer to this game, so the game must stay in
        // place while the dialog is open.
        Dialog::Open(name, std::move(param), [this](const std::any&) { ++closings; });
        Await(name);
    }
    // The second tap lands where the first did, whatever is there by then.
    void DoubleTap(std::string_view control) {
        Tap(control);
        Tap(Input::Get().Pointer());
        Wait(3);
    }

    void UseHouseAds() {
        // The manager is stopped before the networks are exchanged and started again after, so
        // that it runs with the new ones.
        AdManagerInterface::Stop();
        HouseAds::Install(GetWorld());
        AdManagerInterface::Init();
        Wait(1);
    }

    // Adds up over all dialogs opened through Open and is not reset between them.
    int closings = 0;
};

TEST(Dialogs, ADoubleTapChargesAndClosesOnce) {
    struct Case {
        const char* dialog;
        std::any param;
        const char* button;
        int bombs;
        int closings;
    };
    // Each of these costs 200, so one charge leaves 800 of the 1000 coins and a second would leave
    // 600. The store stays open after a sale, hence its 0 closings, while the other two close
    // once.
    const Case cases[] = {
        {"ContinuePopup", ContinuePopupParam{}, "OnClickOK", 0, 1},
        {"ItemStorePopup", ItemStorePopupParam{BubbleItems::Bomb}, "OnClickItem", 3, 1},
        {"StorePopup", {}, "OnClickBomb", 3, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.dialog);
        DialogGame game({.cleared = 5, .coins = 1000});
        const int bombsBefore = game.Count("Bomb");
        game.Open(each.dialog, each.param);
        game.DoubleTap(each.button);
        EXPECT_EQ(game.Count("Coin"), 800);
        EXPECT_EQ(game.Count("Bomb") - bombsBefore, each.bombs);
        EXPECT_EQ(game.closings, each.closings);
    }
}

TEST(Dialogs, TooFewCoinsLeadToTheShopAndTheBackKeyClosesOneDialogAtATime) {
    DialogGame game({.cleared = 5, .coins = 150});
    game.Open("ContinuePopup");
    game.Click("OnClickOK");
    game.Click("OnClickBomb");
    // With 150 coins the price of 200 is out of reach, so each attempt to buy opens a further
    // dialog. The list is the expected stack, and each back key must remove just its last entry.
    std::vector<std::string> open{"ContinuePopup", "StorePopup", "GoldPopup"};
    for (; !open.empty(); open.pop_back()) {
        EXPECT_EQ(game.Dialogs(), open);
        game.Run("wait 1\nback\nwait 1");
    }
    EXPECT_THAT(game.Dialogs(), IsEmpty());
    EXPECT_EQ(game.Count("Coin"), 150);
}

TEST(Dialogs, ContinueOffersTwoVideosOnItsFirstTwoOpenings) {
    for (const auto& [tryCount, coins] : {std::pair{1, 200}, {2, 0}}) {
        DialogGame game({.cleared = 5, .coins = 0, .ads = Complete});
        game.Open("ContinuePopup", ContinuePopupParam{.tryCount = tryCount});
        // The limit of four is above the two videos expected, so a third on offer would be watched
        // and show as 300 coins. The limit also ends the loop if the button stays available. Each
        // video pays 100.
        for (int i = 0; i < 4 && game.CanTap("OnClickWatchAd"); ++i) game.Run("tap OnClickWatchAd\nwait 2");
        EXPECT_EQ(game.Count("Coin"), coins);
        EXPECT_THAT(game.Labels(), Contains(std::to_string(coins)));
    }
}

TEST(Dialogs, ASkippedVideoCountsAfterTenSecondsAndBlocksTheDialogMeanwhile) {
    for (const auto& [seconds, closings] : {std::pair{8, 0}, {11, 1}}) {
        DialogGame game({.cleared = 5, .ads = Skip});
        AdManagerInterface::SetRewardedVideoRate(0, 1);
        game.Open("RewardedVideoPopup");
        // Holds back what the ad reports, as if the video were still on screen. Meanwhile the
        // close button and the back key must do nothing, and the closing that follows depends on
        // how long the ad lasted: 8 seconds are too few and 11 are enough.
        std::vector<std::function<void()>> held;
        const auto deliver =
            std::exchange(game.Ads().deliver, [&](std::function<void()> notify) { held.push_back(notify); });
        game.Run("tap OnClickWatchAd\ntap OnClickClose\nback");
        game.Wait(seconds);
        EXPECT_EQ(game.closings, 0);
        // The old delivery is restored first, so that a notification raised by a held one does not
        // add to the list while it is being walked.
        game.Ads().deliver = deliver;
        for (const auto& notify : held) notify();
        game.Wait(1);
        EXPECT_EQ(game.closings, closings);
    }
}

TEST(Dialogs, LeavingTheShopPoorAndEmptyHandedOffersFreeCoinsOnce) {
    struct Case {
        int cleared;
        int coins;
        const char* leave;
        int gain;
    };
    // The offer needs 20 levels cleared, fewer than 200 coins and the close button; the middle
    // cases each miss one of these. Two visits follow, so a gain of 100 and not 200 also proves
    // that it is made once.
    for (const Case each : {Case{20, 199, "tap OnClickClose", 100},
                            {19, 199, "tap OnClickClose", 0},
                            {20, 200, "tap OnClickClose", 0},
                            {20, 199, "back", 0},
                            {20, 0, "tap OnClickClose", 100}}) {
        SCOPED_TRACE(testing::Message() << each.cleared << " " << each.coins << " " << each.leave);
        DialogGame game({.cleared = each.cleared, .coins = each.coins, .ads = Complete});
        const int before = game.Count("Coin");
        for (int visit = 0; visit < 2; ++visit) {
            game.Open("StorePopup");
            game.Run(each.leave);
            game.Wait(9);
            EXPECT_THAT(game.Dialogs(), IsEmpty());
        }
        EXPECT_EQ(game.Count("Coin") - before, each.gain);
    }
}

TEST(Dialogs, ARewardIsGrantedOnceAndCannotBeCutShort) {
    DialogGame game({.cleared = 5, .coins = 1200});
    game.Open("RewardPopup", Reward{"Coin", 30, "DailyQuest_0"});
    // The back key is ignored while the reward is being paid. After 1.1 seconds the popup still
    // shows 1200 + 30 as "1,230", and a second later it has closed by itself.
    game.Run("back\nwait 1.1");
    EXPECT_THAT(game.Dialogs(), ElementsAre("RewardPopup"));
    EXPECT_THAT(game.Labels(), Contains("1,230"));
    game.Wait(1);
    EXPECT_EQ(game.closings, 1);
    EXPECT_EQ(game.Count("Coin"), 1230);
}

TEST(Dialogs, TheSettingsOutlastARestart) {
    DialogGame game({.cleared = 5});
    game.Open("SettingsPopup");
    EXPECT_FALSE(game.CanTap("OnClickPrivacyPolicy"));
    // One click turns each switch off, and the feedback button leaves the review marked as opened.
    for (const char* button :
         {"OnClickSettingBgm", "OnClickSettingSfx", "OnClickSettingNotification", "OnClickFeedBack"})
        game.Click(button);
    game.Restart();
    EXPECT_FALSE(Brindle::BRSound::EnableBGM());
    EXPECT_FALSE(Brindle::BRSound::EnableSFX());
    EXPECT_FALSE(Brindle::BRLNManager::IsEnabled());
    EXPECT_TRUE(UserData::IsOpenedReview());
}

TEST(HouseAds, ARewardedCardOfEitherNetworkPaysOnlyAfterItsCountdown) {
    for (const int firstNetworkWeight : {0, 1}) {
        DialogGame game({.cleared = 5, .coins = 0});
        game.UseHouseAds();
        // One weight is 0 and the other 1, so each round uses a single network.
        AdManagerInterface::SetRewardedVideoRate(firstNetworkWeight, 1 - firstNetworkWeight);
        game.Open("ContinuePopup");
        // Leaving after 4 seconds pays nothing and returns to the dialog. The second card is kept
        // for 5.1 seconds, past its countdown, and then pays 100.
        game.Run("tap OnClickWatchAd\nwait 4\nback\nwait 1");
        EXPECT_EQ(game.Count("Coin"), 0);
        game.Run("tap OnClickWatchAd\nwait 5.1\ntap Collect\nwait 1");
        EXPECT_EQ(game.Count("Coin"), 100);
        EXPECT_THAT(game.Dialogs(), ElementsAre("ContinuePopup"));
    }
}

TEST(HouseAds, TheBackKeyClosesACardAndNothingUnderIt) {
    DialogGame game({.cleared = 8, .coins = 0});
    game.UseHouseAds();
    game.Open("RewardedInterstitialPopup");
    // One press must close the card alone. Had it reached the popup as well, that would be missing
    // half a second later.
    game.Run("wait 12\nback\nwait 0.5");
    EXPECT_THAT(game.Dialogs(), ElementsAre("RewardedInterstitialPopup")) << "the coins have yet to fly";
    EXPECT_EQ(game.Count("Coin"), 100);

    // After a retry the level's tutorial opens under the card.
    game.Wait(60);
    game.Play(9);
    game.Click("OnClickPause");
    game.Click("OnClickRetry");
    game.Wait(4);
    // Without a card on screen the back key would act on something else and the checks below would
    // prove nothing, so the test ends here.
    ASSERT_TRUE(game.CanTap("OnClickCloseAd"));
    game.Run("back\nwait 1");
    EXPECT_FALSE(game.CanTap("OnClickCloseAd"));
    EXPECT_TRUE(GameState::CurrentPlayPage()->start->IsTutorialShown());
}

TEST(Dialogs, NoControlLiesUnderACutoutOnATallScreen) {
    // With these insets the usable height runs from 60 to 1200 - 100 = 1100 pixels, counted from
    // the bottom.
    const Screen screen{.size = {540, 1200}, .topInset = 100, .bottomInset = 60};
    DialogGame game({.cleared = 5, .host = {.screen = screen}});
    game.Open("ContinuePopup");
    for (const View::Control& control : View::Controls()) {
        // Only buttons that belong to a canvas are measured; other controls are passed over.
        if (!control.object->Get<GameButton>() || !control.object->GetInParents<Canvas>()) continue;
        const Rect bounds = control.object->GetRect()->ScreenBounds();
        EXPECT_LE(bounds.max.y, screen.SafeArea().max.y) << control.object->Name();
        EXPECT_GE(bounds.min.y, screen.SafeArea().min.y) << control.object->Name();
    }
}

// The lowest point, in screen pixels from the bottom, of what is drawn at `object` and below it.
float LowestEdge(const Object& object) {
    // If nothing live is drawn, this huge value is returned. A strip that shows nothing then fails
    // the comparison with the bar's edge.
    float lowest = std::numeric_limits<float>::max();
    for (const Visual* visual : object.GetAllBelow<Visual>()) {
        const Rect bounds = DrawState::Of(visual->Owner()).LocalToScreen().Bounds(visual->Area());
        if (visual->IsLive()) lowest = std::min(lowest, bounds.min.y);
    }
    return lowest;
}

// The objects at and below `object` in the order in which they are drawn, which under a canvas is that of the
// hierarchy.
void ListInDrawingOrder(const Object& object, std::vector<const Object*>& list) {
    // A parent is listed before its children, so a later place in the list means drawn on top.
    list.push_back(&object);
    for (const Object* child : object.Children()) ListInDrawingOrder(*child, list);
}

// The figures of the play screen's bar, its box of moves and the stage's coins would show around the
// counters.
TEST(Dialogs, CountersStandOnAStripThatHidesThePlayScreensBar) {
    struct Setting {
        Screen screen;
        bool isAdsFree = false;
    };
    const Setting settings[] = {
        {{.size = {640, 1136}}},
        {{.size = {540, 1200}}},
        {{.size = {768, 1024}}},
        {{.size = {540, 1200}, .topInset = 100}},
        // Its bar is shown at full size, there being no ad banner to leave room for.
        {{.size = {640, 1136}}, true},
    };
    const std::pair<const char*, std::any> dialogs[] = {
        {"ClearPopup", ClearPopupParam{.levelNumber = 8, .star = 3}},
        {"ClearPopup",
         ClearPopupParam{.levelNumber = 8, .star = 3, .isTreasureHunt = true, .treasureHuntLevelNumber = 1}},
        {"ContinuePopup", ContinuePopupParam{}},
        {"FailPopup", FailPopupParam{.levelNumber = 8}},
        {"ItemStorePopup", ItemStorePopupParam{BubbleItems::Bomb}},
        {"StorePopup", {}},
        {"RewardedInterstitialPopup", {}},
        {"DailyBonusPopup", {}},
        {"GiftPopup", GiftPopupParam{{{ItemId::kCoin, 10}}, "1"}},
        {"RewardPopup", Reward{ItemId::kCoin, 10, "DailyQuest_0"}},
    };
    for (const Setting& setting : settings) {
        DialogGame game({.cleared = 8, .host = {.screen = setting.screen}});
        // Granted before the level is opened, so that the play screen is laid out without a
        // banner.
        if (setting.isAdsFree) InventoryData::Gain(ItemId::kAdsFree, 1, "gift");
        game.Play(8);
        const float barEdge = LowestEdge(*GameState::CurrentPlayPage()->Owner().Find("topUI"));
        for (const auto& [name, param] : dialogs) {
            SCOPED_TRACE(testing::Message()
                         << name << " at " << setting.screen.size.x << "x" << setting.screen.size.y
                         << (setting.isAdsFree ? " free of ads" : ""));
            game.Open(name, param);
            const Object& dialog = Brindle::BRPopupManager::Find(name)->Owner();
            std::vector<const Object*> drawing;
            ListInDrawingOrder(dialog, drawing);
            // The place in the list stands for the depth. An object that is not in it gets the
            // list's size, as if drawn over everything.
            const auto drawnAt = [&drawing](const Object& object) {
                return std::ranges::find(drawing, &object) - drawing.begin();
            };
            std::vector<float> strips;
            for (const Object* strip : dialog.Find("strips")->Children()) {
                if (!strip->IsActiveInHierarchy()) continue;
                strips.push_back(LowestEdge(*strip));
                // The window may overlap it.
                EXPECT_LT(drawnAt(*strip), drawnAt(*dialog.Find("window"))) << "a strip over the window";
                for (const ItemCounter* counter : dialog.GetAllBelow<ItemCounter>())
                    EXPECT_GT(drawnAt(counter->Owner()), drawnAt(*strip))
                        << "a strip over " << counter->Item();
            }
            // Strips and counters go together: a dialog without counters may show no strip.
            // Otherwise each strip must reach at least as low as the bar's lowest edge, or part of
            // the bar would show beneath it.
            if (dialog.GetAllBelow<ItemCounter>().empty())
                EXPECT_THAT(strips, IsEmpty()) << "a strip without counters";
            else
                EXPECT_THAT(strips, AllOf(Not(IsEmpty()), Each(Le(barEdge))));
            // The dialog has to be gone before the next one opens, since the lookup is by name and
            // one name comes twice in the list.
            Brindle::BRPopupManager::Hide(name);
            game.Wait(1);
        }
    }
}

TEST(ClearRewards, TheChestGrowsWithTheLevelsCleared) {
    // The steps grow longer as the count rises. The coins go up by 5 at 30, 50, 100, 150 and 200,
    // and then 390 still gives 45 and only 400 gives 50.
    const std::pair<int, int> cases[] = {{10, 20},  {20, 20},  {30, 25},  {40, 25},  {50, 30}, {90, 30},
                                         {100, 35}, {150, 40}, {200, 45}, {390, 45}, {400, 50}};
    for (const auto& [count, coins] : cases)
        EXPECT_EQ(ClearRewards::CoinsForLevelCount(count), coins) << count;
}

TEST(AdjustmentPopup, ShrinksItsTargetOnlyOnAWideScreen) {
    // At a height of 1024 the wider screen scales the window to 0.76 and the narrower leaves it at
    // full size.
    for (const auto& [width, scale] : {std::pair{768, 0.76f}, {576, 1.0f}}) {
        TestWorld world({.screen = {.size = {width, 1024}}});
        UiRect& target = UiRect::Of(Object::Create("window"));
        target.Owner().Add<AdjustmentPopup>(target, false);
        world.Frames(2);
        EXPECT_FLOAT_EQ(target.Owner().Scale().x, scale);
    }
}

}  // namespace
