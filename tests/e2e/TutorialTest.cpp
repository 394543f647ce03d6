/*
 * Plays the tutorials of single levels and checks what they give, what they arm and that they
 * leave the level intact. Most tests start from Reaching, which sets progress and a long board,
 * then use OpenTutorial to get to the point where the panel can be tapped. Puzzle gives access to
 * the balls in play, and OnScreen turns a named object into screen coordinates for comparing
 * positions. Item counts and the remaining moves, 20 at the start, show whether a tap or shot had
 * an effect.
 */
#include <nlohmann/json.hpp>

#include "board/bubble/Bubble.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/input/Collider.h"
#include "engine/ui/UiRect.h"
#include "puzzle/PuzzleCtrl.h"
#include "tests/e2e/support/PlayedGame.h"
#include "tools/driver/Player.h"
#include "tutorial/TutorialTouchArea.h"

using namespace testing;

namespace {

constexpr const char* kLight = "OnClickHighlight";

// A player who has come as far as that level, which lasts.
PlayedGame::Options Reaching(int level) {
    // For level 6 this means five cleared levels and a long board for level 6 alone.
    return {.cleared = level - 1, .boards = {{level, TestBoard::Long(20)}}};
}

void OpenTutorial(PlayedGame& game, int level) {
    Player(game).Open(level);
    game.WaitUntil("the tutorial", [&] { return game.CanTap("OK"); });
}

PuzzleCtrl& Puzzle() {
    return *PuzzleCtrl::Instance();
}

// Of the active object of that name on the play screen.
Rect OnScreen(std::string_view name) {
    const auto parts = Puzzle().Owner().Parent()->GetAllBelow<Component>();
    // Takes the first component whose owner bears the name. If there is none, the index equals the
    // size and parts.at throws, so a misspelt name fails the test instead of reading past the end.
    const auto found =
        std::ranges::find(parts, name, [](const Component* part) { return part->Owner().Name(); });
    const Object& object = parts.at(found - parts.begin())->Owner();
    // Interface objects have a rect, others are measured by their collider. Either area is local,
    // hence the conversion to screen space below.
    const Rect area = object.GetRect() ? object.GetRect()->Area() : object.Get<Collider>()->Area();
    return DrawState::Of(object).LocalToScreen().Bounds(area);
}

}  // namespace

TEST(Tutorial, ABoosterIsGivenOnceAndArmedToBeTried) {
    struct Case {
        int level;
        const char* item;
        BubbleType ball;
        // The firecracker alone is not free on its level, and so is armed only when it is given.
        bool isFree;
    };
    const Case cases[] = {{6, "Firecracker", BubbleType::Firecracker, false},
                          {9, "Bomb", BubbleType::Bomb, true},
                          {17, "LineBurster", BubbleType::LineBurster, true},
                          {20, "Rainbow", BubbleType::Rainbow, true}};
    for (const auto& [level, item, ball, isFree] : cases) {
        SCOPED_TRACE(item);
        PlayedGame game(Reaching(level));
        OpenTutorial(game, level);
        // Nothing is owned while the panel is open; the two pieces arrive with the tap on OK.
        EXPECT_EQ(game.Count(item), 0);
        game.Click("OK");
        EXPECT_EQ(game.Count(item), 2);
        EXPECT_EQ(Puzzle().CurrentItemType(), ball);

        game.Run("dismiss\nshoot 80");
        // The shot uses up the armed booster. A firecracker is paid from the gift, 2 - 1 = 1,
        // while a free one leaves both pieces; in neither case is one of the 20 moves spent.
        const int left = isFree ? 2 : 1;
        EXPECT_EQ(game.Count(item), left);
        EXPECT_EQ(game.Number("moves"), 20);

        game.Restart();
        // The tutorial appears again after a restart but must give nothing more. Free boosters are
        // armed once more, whereas on the firecracker's level the normal ball stays.
        OpenTutorial(game, level);
        game.Click(kLight);
        EXPECT_EQ(game.Count(item), left);
        EXPECT_EQ(Puzzle().CurrentItemType(), isFree ? ball : BubbleType::Normal);
    }
}

// From level 40 on, on a level that has no tutorial of its own.
TEST(Tutorial, UnlimitedMovesAreIntroducedOnce) {
    PlayedGame::Options options = Reaching(40);
    options.packages = 4;
    PlayedGame game(options);
    // Level 61 has a tutorial of its own, which takes precedence, so the unlimited moves must not
    // be handed out here.
    OpenTutorial(game, 61);
    EXPECT_THAT(game.Labels(), Contains("Burst bubbles\nwith a Iron spikes."));
    game.Click("OK");
    EXPECT_EQ(game.Count("UnlimitedMoves"), 0);

    OpenTutorial(game, 40);
    EXPECT_THAT(game.Labels(), Contains("Use it to get unlimited moves\nand 3 stars."));
    game.Click(kLight);
    EXPECT_EQ(game.Count("UnlimitedMoves"), 2);

    // A later level must not repeat the gift: the count stays at 2, not 4.
    game.Play(41);
    EXPECT_EQ(game.Count("UnlimitedMoves"), 2);
}

TEST(Tutorial, LevelThreeSwapsTheBallsAtItsStartAndAfterTheThirdShot) {
    PlayedGame game(Reaching(3));
    const auto expectSwap = [&] {
        game.WaitUntil("the tutorial", [&] { return game.CanTap(kLight); });
        game.Wait(1);
        // The pointer is taken before the tap and compared afterwards, so the very same ball must
        // move up, not merely one of the same colour.
        const Bubble* next = Puzzle().NextBall();
        game.Click(kLight);
        EXPECT_EQ(Puzzle().CurrentBall(), next);
    };
    Player(game).Open(3);
    expectSwap();
    game.Run("shoot 60\nshoot 90\nshoot 120");
    expectSwap();
    game.Run("shoot 75");
    // Four shots were fired, 20 - 4 = 16, so the two swaps cost no moves.
    EXPECT_EQ(game.Number("moves"), 16);
}

TEST(Tutorial, ClosedAtAnyMomentItLeavesTheLevelAsItWasAndPlayable) {
    PlayedGame game(Reaching(10));
    // Twenty rounds, closing after 0, 0.41, 0.82 and so on up to 7.79 seconds, to catch the
    // tutorial in different phases of its animation. The level is opened afresh in each round.
    for (double seconds = 0; seconds < 8; seconds += 0.41) {
        SCOPED_TRACE(seconds);
        OpenTutorial(game, 10);
        // Taken before the wait, so a change made by the running tutorial would show as well as
        // one made by closing it.
        const nlohmann::json board = game.State()["board"];
        game.Wait(seconds);
        game.Run("back\nwait 1");
        ASSERT_THAT(game.Dialogs(), IsEmpty());
        EXPECT_EQ(game.State()["board"], board);
        EXPECT_EQ(game.Number("score"), 0);
        game.Run("shoot 80");
        EXPECT_EQ(game.Number("moves"), 19);
    }
}

TEST(Tutorial, ATouchBesideThePanelFiresNothing) {
    PlayedGame game(Reaching(1));
    OpenTutorial(game, 1);
    game.Run("wait 1\npress 15 400\nwait 0.2\nrelease\nwait 1");
    game.Click("OK");
    game.Wait(1);
    // Checked after the panel has gone, so a touch that was merely held back and fired later would
    // also be noticed.
    EXPECT_EQ(game.Number("moves"), 20);
}

TEST(Tutorial, TheDragHandSwaysOverTheFirstFiveLevelsOnceThePanelIsGone) {
    for (const int level : {1, 5, 7}) {
        SCOPED_TRACE(level);
        PlayedGame game(Reaching(level));
        game.Play(level);
        // Passing true includes inactive objects. On level 7 the area is switched off, and without
        // it the list could be empty and front() invalid.
        const Object& area = Puzzle().Owner().Parent()->GetAllBelow<TutorialTouchArea>(true).front()->Owner();
        ASSERT_EQ(area.IsActiveSelf(), level <= 5);
        std::vector<float> places;
        // Forty samples 0.1 seconds apart cover about 4 seconds, enough to meet both ends of the
        // sway. The extremes lie about 3.4 apart up to level 5, and on level 7 the hand stays put.
        for (int i = 0; i < 40; ++i, game.Wait(0.1)) places.push_back(area.Find("Hand")->LocalPosition().x);
        const auto [left, right] = std::ranges::minmax(places);
        EXPECT_NEAR(right - left, level <= 5 ? 3.4 : 0, 0.2);
    }
}

TEST(Tutorial, TheDragHandStepsAsideWhileTheFingerAims) {
    PlayedGame game(Reaching(1));
    game.Play(1);
    const Object& area = Puzzle().Owner().Parent()->GetAllBelow<TutorialTouchArea>(true).front()->Owner();
    const auto isSeen = [&] {
        // The hand counts as hidden whether its area is deactivated or only its first sprite is
        // disabled.
        return area.IsActiveInHierarchy() && area.GetAllBelow<SpriteRenderer>().front()->IsEnabled();
    };
    ASSERT_TRUE(isSeen());
    // Aimed, then taken off the board, so that no shot is fired.
    game.Run("press 320 500\nwait 0.3");
    EXPECT_FALSE(isSeen());
    game.Run("move 320 1100\nwait 0.1\nrelease\nwait 0.5");
    EXPECT_EQ(game.Number("moves"), 20);
    EXPECT_TRUE(isSeen());
}

TEST(Tutorial, TheLightLiesOnItsControlAndClearOfThePanelAtEverySize) {
    const std::pair<int, const char*> controls[] = {{3, "BallChange"},      {6, "OnClickFirecracker"},
                                                    {9, "OnClickBomb"},     {17, "OnClickLineBurster"},
                                                    {20, "OnClickRainbow"}, {40, "OnClickUnlimitedMoves"}};
    // The width to height ratios are about 0.56, 0.45 and 0.75, so the layout is tried on a tall
    // and on a squat screen too.
    for (const Vec2 size : {Vec2(640, 1136), Vec2(540, 1200), Vec2(768, 1024)}) {
        PlayedGame game({.cleared = 2, .host = {.screen = {.size = size}}});
        for (const auto& [level, control] : controls) {
            SCOPED_TRACE(std::string(control) + " at width " + std::to_string(size.x));
            OpenTutorial(game, level);
            game.Wait(1);
            const Rect light = OnScreen(kLight);
            EXPECT_LT(glm::distance(light.Center(), OnScreen(control).Center()), 1);
            // The light must end below the lower edge of OnClickClose, so the two cannot overlap
            // at any horizontal position.
            EXPECT_LT(light.max.y, OnScreen("OnClickClose").min.y);
            game.Click(kLight);
        }
    }
}
