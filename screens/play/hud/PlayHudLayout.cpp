/*
 * Builds the display's objects once and, for each level, fits them to the mode. The builders also
 * hand the puzzle its mission, score text and score progress, so the puzzle must exist before this
 * component is created. Texts that depend on the level start empty: ShowMode writes the mode and
 * the level's name, and Reset fills in the numbers.
 */
#include <fmt/core.h>

#include "framework/effects/WatchAdAnimation.h"
#include "puzzle/PuzzleCtrl.h"
#include "puzzle/hud/AnimateRemain.h"
#include "puzzle/hud/BubbleProgress.h"
#include "puzzle/hud/Mission.h"
#include "screens/play/LevelFlow.h"
#include "screens/play/PlayPage.h"
#include "screens/play/hud/Callouts.h"
#include "screens/play/hud/PlayHud.h"
#include "widgets/GameButton.h"
#include "widgets/Parts.h"
#include "widgets/Theme.h"

namespace {

// The top bar is mostly shown at four fifths of its size, so none of its texts is under 25.
constexpr float kBarHeight = 150;
// The bar's picture goes on this far above the screen's edge, behind any notch.
constexpr float kOverhang = 200;
constexpr float kMiddleY = -68;
constexpr Vec2 kMovesBox{156, 148};
constexpr TextStyle kMovesStyle = Theme::kTitle.Sized(78);
constexpr float kSideButtonY = -48;

// A place in the bar, at that share of its width.
Object& AddSlot(Object& bar, std::string name, float share, float x = 0) {
    // The anchor follows the bar's width and x is a fixed shift from it: at a share of 0.04 and an
    // x of 28, a bar 1000 wide puts the slot at 68.
    return UiRect::Create(bar, std::move(name), {x, kMiddleY}).SetAnchor({share, 1}).Owner();
}

}  // namespace

void PlayHud::OnCreate() {
    BuildTopBar();
    BuildMovesBox();
    BuildSideButtons();
    callouts = Parts::Group(Owner(), "callouts").Add<Callouts>();
}

void PlayHud::BuildTopBar() {
    // The picture is 350 high and its centre is raised by 25, so it reaches from 200 above the
    // line of topBar to 150 below it. Changing either constant keeps the lower edge at kBarHeight.
    bar = Image::Create(topBar, "bar_top")
              .GetRect()
              .SetAnchors(Anchor::kLeft, Anchor::kRight)
              .SetSizeDelta({0, kBarHeight + kOverhang})
              .SetAnchoredPosition({0, (kOverhang - kBarHeight) / 2});

    pauseButton = GameButton::Picture(AddSlot(topBar, "pause", 0.04f, 28),
                                      {"OnClickPause", [this] { page.flow->OnClickPause(); }},
                                      "btn_play_pause_n", {}, {88, 88});

    PuzzleCtrl& puzzle = *page.puzzle;
    Object& level = AddSlot(topBar, "level", 0.27f, -3);
    levelName = Label::Create(level, "", Theme::kLight.Sized(36), {}, {126, 48});
    // Lies under the level's name, which ShowMode lifts by 28 when the mission is visible.
    puzzle.mission = Mission::Create(level, {0, -26});

    Object& score = AddSlot(topBar, "score", 0.8f);
    puzzle.scoreText = Label::Create(score, "0", Theme::kLight.Sized(42), {6, 28}, {200, 50});
    puzzle.scoreProgress = BubbleProgress::Create(score, {-2, -26});
    puzzle.scoreProgress->Owner().SetScale(1.2f);
}

void PlayHud::BuildMovesBox() {
    constexpr Vec2 kNumberPlace{0, -12};
    // The box's top edge is 8 below the line: its centre is at -82 and its lower edge at -156.
    // That is 6 further down than the bar, which is why TopBarDepth measures both.
    Object& box = Image::Create(topBar, "button_cream", {0, -8 - kMovesBox.y / 2}, kMovesBox).Owner();
    box.SetName("movesBox");
    movesBox = box.GetRect();
    mode = Label::Create(box, "", Theme::kHeading.Sized(28), {0, 48});
    // The number, the clock and the picture for unlimited moves share one place, so only one may
    // be active at a time; ShowMode and ShowUnlimitedMoves see to that.
    remainCount = Label::Create(box, "", kMovesStyle, kNumberPlace, {132, 96});
    aniRemainCount = remainCount->Owner().Add<AnimateRemain>(*remainCount);
    timer = Label::Create(box, "", kMovesStyle.Sized(60), kNumberPlace, {132, 96});
    unlimitedMovesText = Parts::Picture(box, "icon_unlimitedmoves", kNumberPlace, 104).Owner();

    remainPlusMinus = Label::Create(box, "", Theme::kLight.Sized(72), {0, -116});
    // Hidden until a change in moves plays its effect, which switches it on and off.
    remainPlusMinus->Owner().SetActive(false);
}

// Below the shooter's ball, where a touch does not aim.
void PlayHud::BuildSideButtons() {
    // The side is -1 for left and 1 for right. Left gives an anchor of 0 and a shift of 56, right
    // an anchor of 1 and a shift of -56, so both sit 56 in from their edge of the line. The
    // holder, not the button inside it, is what PlayHud shows and hides.
    const auto addHolder = [this](std::string name, float side) -> Object& {
        Object& place = UiRect::Create(shooterLine, std::move(name), {-side * 56, kSideButtonY})
                            .SetAnchor({0.5f + side / 2, 0.5f})
                            .Owner();
        place.SetActive(false);
        place.Add<Brindle::WatchAdAnimation>();
        return place;
    };

    watchAdsButton = addHolder("videoOffer", -1);
    GameButton& video = GameButton::Icon(
        *watchAdsButton, {"OnClickWatchVideoAd", [this] { page.flow->OnClickWatchVideoAd(); }},
        ButtonColor::Green, "icon_video", {}, 76);
    Parts::Badge(video.Face(), "+3", {24, 34}, 48);

    rewardAlarmButton = addHolder("rewardAlarm", 1);
    GameButton& alarm = GameButton::Round(
        *rewardAlarmButton, {"OnClickRewardAlarmPopup", [this] { page.flow->OnClickRewardAlarmPopup(); }},
        ButtonColor::Gold, "icon_gift", {}, 68);
    Parts::AlertDot(alarm.Face(), {24, 26});
}

void PlayHud::ShowMode() {
    const PlaySession& session = page.session;
    mode->SetText(session.isTimeAttack ? "TIME" : "MOVE");
    timer->Owner().SetActive(session.isTimeAttack);
    remainCount->Owner().SetActive(!session.isTimeAttack);
    // Undoes ShowUnlimitedMoves from the level before; the line above has already settled whether
    // the number is visible.
    unlimitedMovesText->SetActive(false);

    page.puzzle->mission->Owner().SetActive(session.isTreasureHunt);
    levelName->GetRect().SetAnchoredPosition({0, session.isTreasureHunt ? 28 : 0});
    // At most one of the two flags is set, as the session clears the hunt's flag in a time attack.
    // The index counts from 0, so the first round reads "Round 1".
    if (session.isTimeAttack)
        levelName->SetText(fmt::format("Round {}", session.timeAttackIndex + 1));
    else if (session.isTreasureHunt)
        levelName->SetText(fmt::format("Stage {}", session.StageNumber()));
    else
        levelName->SetText(fmt::format("Level {}", session.LevelNumber()));
}
