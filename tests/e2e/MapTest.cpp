/*
 * Checks the level map: where it opens, how drags, wheel and taps act on it, which dialogs its
 * buttons bring up and when an update is announced. The helpers look objects up by name in the
 * current world, so they work again after a restart has built a new one. Scrolling is measured by
 * a tile's place on the screen or by the camera's height. The update tests point the game at a
 * local server that answers with a version.
 */
#include <fmt/core.h>

#include "data/AppState.h"
#include "data/levels/LevelData.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawList.h"
#include "engine/input/Input.h"
#include "engine/ui/UiRect.h"
#include "tests/e2e/support/LoopbackServer.h"
#include "tests/e2e/support/PlayedGame.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

Object* Find(std::string_view name) {
    return World::Current().Root().Find(name);
}

// The name must be that of an object in the scene with a rectangle, as the result of Find is used
// directly.
Vec2 PlaceOf(std::string_view name) {
    return Find(name)->GetRect()->ScreenBounds().Center();
}

float CameraY() {
    return Camera::Main()->Owner().Position().y;
}

void Wheel(PlayedGame& game, float notches) {
    // The pointer is put over the middle of the screen first, since what the wheel scrolls depends
    // on what lies under it. The wait lets the scrolling come to rest before places are read.
    game.Move({320, 600});
    Input::Get().FeedWheel({0, notches});
    game.Wait(2);
}

TEST(Map, OpensAtThePlayersLevelAndStartsOnlyOpenOnes) {
    PlayedGame game({.cleared = 40, .coins = 1250});
    // The 40 cleared levels have three stars each, hence 120. One more clear with three stars
    // makes it 123 below.
    EXPECT_THAT(game.Labels(), IsSupersetOf({"1,250", "120", "Missions", "Lv.101"}));
    game.Click("Level42");
    EXPECT_EQ(game.Page(), "LevelPage");

    // The second tap comes 0.05 seconds after the first, while level 41 is being opened, and must
    // not switch the game to level 40.
    game.Run("tap Level41\nwait 0.05");
    game.Tap(PlaceOf("Level40"));
    game.Await("PlayPage");
    EXPECT_EQ(game.Number("level"), 41);

    game.Run("dismiss\nshoot 90");
    game.Click("OnClickClose");
    game.Await("LevelPage");
    EXPECT_THAT(game.Labels(), Contains("123"));
    game.Click("Level42");
    EXPECT_EQ(game.Number("level"), 42);
}

TEST(Map, ADragScrollsAndStartsNothingButAShakyTapDoes) {
    PlayedGame game({.cleared = 30});
    const Vec2 start = PlaceOf("Level31");
    game.Press(start);
    game.Move(start + Vec2(0, 100));
    EXPECT_NEAR(PlaceOf("Level31").y, start.y + 100, 1);
    game.Release();
    game.Wait(2);
    EXPECT_GT(PlaceOf("Level31").y, start.y + 200) << "it glides on";
    EXPECT_EQ(game.Page(), "LevelPage");

    game.Restart();
    Wheel(game, 1);
    const Vec2 tile = PlaceOf("Level31");
    // The start was measured before the restart, and the map opens at the same place again, so
    // start.y - tile.y is how far the notch moved the tile. It must equal the gap between levels
    // 31 and 28, which are one row apart.
    EXPECT_NEAR(tile.y, PlaceOf("Level28").y - (start.y - tile.y), 1) << "a notch is a row";
    game.Press(tile);
    game.Move(tile + Vec2(0, 30));
    game.Release();
    game.Await("PlayPage");
}

TEST(Map, StandsStillUnderADialogAndUnderADragOnTheMenu) {
    PlayedGame game({.cleared = 30});
    const float y = CameraY();
    // The first drag begins on the menu and ends over the map. The second passes beside the quit
    // dialog, where the map is in sight but must not take it.
    game.Run("press 320 1100\nmove 320 500\nrelease\nwait 1\nback");
    game.Await("QuitPopup");
    game.Run("press 20 600\nmove 20 300\nrelease");
    Wheel(game, 2);
    EXPECT_EQ(CameraY(), y);
}

TEST(Map, EveryLevelComesIntoReachOnTheWayToTheClosingSign) {
    for (const int packages : {1, 3, 4}) {
        PlayedGame game({.cleared = 10, .packages = packages, .host = {.screen = {.size = {540, 1200}}}});
        // A hundred notches are enough to reach the end with level 1 from wherever the map opens.
        // From there it moves two rows at a time, and only when the next tile cannot be tapped.
        Wheel(game, 100);
        for (int number = 1; number <= packages * 20; ++number) {
            const std::string tile = fmt::format("Level{}", number);
            if (!game.CanTap(tile)) Wheel(game, -2);
            ASSERT_TRUE(game.CanTap(tile)) << tile << " of " << packages * 20;
        }
        Wheel(game, -100);
        game.Click("crossPromotion");
        EXPECT_THAT(game.Host().GetDevice().openedLinks, ElementsAre("pages/more-games.html"));
    }
}

TEST(Map, TakesFewDrawCalls) {
    PlayedGame game({.cleared = 120, .packages = 8});
    game.CloseDialogs();
    DrawList picture;
    game.Host().Step(&picture);
    // The lower bound keeps an empty picture from passing.
    EXPECT_THAT(picture.batches.size(), testing::AllOf(testing::Gt(0u), testing::Le(25u)));
}

TEST(Map, LockedFeaturesSayWhenTheyBegin) {
    // The player is on level 20, one short of the missions, whose locked button does nothing. The
    // two modes answer with a message instead.
    PlayedGame game({.cleared = 19});
    EXPECT_THAT(game.Labels(), Contains("Lv.21"));
    game.Click("OnClickDailyQuestPopup");
    EXPECT_THAT(game.Dialogs(), IsEmpty());

    game.Click("OnClickTreasureHunt");
    EXPECT_THAT(game.Labels(), Contains("Treasure Hunt\nbegin at level 101!"));
    game.Click("OK");
    game.Click("OnClickTimeAttack");
    EXPECT_THAT(game.Labels(), Contains("The Daily Challenge\nbegins at level 101!"));
}

TEST(Map, EachButtonOpensItsDialogAndTheBackKeyClosesOnlyThat) {
    PlayedGame game({.cleared = 20});
    for (const auto& [button, dialog] : {std::pair{"Shop", "StorePopup"},
                                         {"OnClickSettings", "SettingsPopup"},
                                         {"Missions", "DailyQuestPopup"},
                                         {"Awards", "AchievementPopup"},
                                         {"Replay", "IncompleteLevelPopup"}}) {
        game.Click(button);
        EXPECT_THAT(game.Dialogs(), ElementsAre(dialog));
        game.Run("back\nwait 1");
        EXPECT_THAT(game.Dialogs(), IsEmpty()) << dialog;
    }
    game.Click("Bonus");
    EXPECT_THAT(game.Dialogs(), ElementsAre("DailyBonusPopup"));
}

TEST(Map, TheReplayListHoldsTheLevelsThatLackStars) {
    constexpr char kNothingToReplay[] = "Every level you have cleared\nhas all three stars!";
    PlayedGame game({.cleared = 50});
    game.Click("Replay");
    EXPECT_THAT(game.Labels(), Contains(kNothingToReplay));
    game.Click("OnClickClose");

    // Even levels get one star and odd ones two, so the 47 levels from 2 to 48 lack stars. Levels
    // 1, 49 and 50 keep three, and level 51 is not cleared, so none of these is listed.
    for (int number = 2; number <= 48; ++number) AppState::GetLevel(number)->SetStarCount(1 + number % 2);
    game.Click("Replay");
    EXPECT_THAT(game.Labels(), testing::AllOf(Contains("47"), testing::Not(Contains(kNothingToReplay))));
    EXPECT_TRUE(game.CanTap("Replay2"));
    Wheel(game, -30);
    for (const char* unlisted : {"Replay1", "Replay49", "Replay51"}) EXPECT_FALSE(game.CanTap(unlisted));
    game.Click("Replay48");
    game.Await("PlayPage");
    EXPECT_EQ(game.Number("level"), 48);
}

// Whether a start of the app brings up the notice.
bool AnnouncesUpdate(PlayedGame& game) {
    game.Restart();
    game.Wait(1);
    // The whole list is compared, so the notice beside another dialog would count as false.
    return game.Dialogs() == std::vector<std::string>{"UpdatePopup"};
}

TEST(Map, ARequiredUpdateIsAnnouncedOnceADay) {
    // The server is declared first, so it is up before the game asks and outlives it.
    LoopbackServer server(R"({"version": "9.0.0"})");
    PlayedGame game({.cleared = 20, .remoteUrl = server.Url()});
    game.Await("UpdatePopup");
    EXPECT_FALSE(AnnouncesUpdate(game));
    game.Run("clock 24");
    EXPECT_TRUE(AnnouncesUpdate(game));

    // A clock put right from years ahead holds the notice back only until the next day.
    constexpr int kTwoYears = 2 * 365 * 24;
    game.Run(fmt::format("clock {}", kTwoYears));
    EXPECT_TRUE(AnnouncesUpdate(game));
    game.Run(fmt::format("clock {}", -kTwoYears));
    EXPECT_FALSE(AnnouncesUpdate(game));
    game.Run("clock 24");
    EXPECT_TRUE(AnnouncesUpdate(game));
}

TEST(Map, ANewReleaseIsAnnouncedOnlyNearTheLastLevel) {
    LoopbackServer server(R"({"release_version": "9.0.0"})");
    PlayedGame game({.cleared = 39, .remoteUrl = server.Url()});
    // "release_version" is held back at 39 cleared levels, unlike "version" above, which is
    // announced at 20. Clearing level 40 releases it.
    EXPECT_FALSE(AnnouncesUpdate(game));
    AppState::GetLevel(40)->SetStarCount(1);
    EXPECT_TRUE(AnnouncesUpdate(game));
}

}  // namespace
