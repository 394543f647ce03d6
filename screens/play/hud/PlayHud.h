#pragma once

#include "engine/core/Object.h"
#include "engine/motion/Tween.h"

class AnimateRemain;
class Callouts;
class GameButton;
class Label;
class PlayPage;
class UiRect;

// The play screen's display: the top bar with the moves or the clock, the score and the pause button, the two
// buttons beside the shooter, and the texts that flash up over the board. It lies on the page's canvas.
class PlayHud : public Component {
public:
    // Both have no height and span the screen. `shooterLine` is level with the shooter's ball.
    PlayHud(PlayPage& page, Object& topBar, Object& shooterLine);

    void Subscribe();
    // For a level that has just been loaded.
    void Reset();

    void OnRemainPlusMinusEffect(int change);
    void StopBlinking();
    void ShowUnlimitedMoves();
    // For the rest of the level.
    void WithdrawVideoOffer();
    void HideVideoOffer();
    // Marks the pause button, and shows the alarm's own, while a reward waits to be claimed.
    void RefreshRewardAlarm();
    // How far the top bar reaches down the screen, in pixels, its box of moves included.
    float TopBarDepth() const;

    Handle<Label> remainCount;

private:
    void OnCreate() override;
    void BuildTopBar();
    void BuildMovesBox();
    void BuildSideButtons();

    void ShowMode();
    void OnRemainCount(int count);
    void OnMoveLeft(int count);
    void OnTimer(float seconds);

    PlayPage& page;
    Object& topBar;
    Object& shooterLine;

    Handle<UiRect> bar;
    Handle<UiRect> movesBox;
    Handle<Label> levelName;
    Handle<Label> mode;
    Handle<Label> timer;
    Handle<Label> remainPlusMinus;
    Handle<Object> unlimitedMovesText;
    Handle<AnimateRemain> aniRemainCount;
    Handle<GameButton> pauseButton;
    Handle<Object> rewardAlarmButton;
    Handle<Object> watchAdsButton;
    Handle<Callouts> callouts;
    Tween plusMinusEffect;
    // The video may still be offered at five moves left.
    bool isFirstFiveMove = true;
};
