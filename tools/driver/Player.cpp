/*
 * Plays by polling: a larger step hands Driver::WaitUntil a condition to be asked until it holds,
 * and the condition may itself tap, go back or step a bot. TapThrough is the single try that
 * CloseDialogs, Dismiss and Autoplay repeat in this way. Failures leave as DriverError, thrown
 * before a step begins or from inside a condition.
 */
#include "tools/driver/Player.h"

#include <fmt/core.h>

#include "framework/pages/BRPageManager.h"
#include "framework/popups/BRPopupManager.h"
#include "puzzle/PuzzleCtrl.h"
#include "screens/play/PlayPage.h"
#include "tools/bot/Bot.h"
#include "tools/driver/Driver.h"
#include "tools/driver/GameState.h"

using Brindle::BRPopupManager;
using GameState::IsDialogAtRest;

namespace {

// Shots are clamped to 10 to 170 degrees, so a script that asks for 3 shoots at 10.
constexpr float kFlattestAim = 10;
constexpr float kHalfTurn = 180;

// The buttons that lead on and cost nothing, by preference.
constexpr std::string_view kWaysOn[] = {"OnClickAccept", "OnClickClaim",   "OnClickClaimForTreasureHunt",
                                        "OnClickReward", "OnClickRestart", "OnClickClose"};

bool IsLevelOver() {
    return std::ranges::any_of(std::array{"ClearPopup", "ContinuePopup", "FailPopup"},
                               BRPopupManager::IsOpenedPopup);
}

}  // namespace

PuzzleCtrl& Player::Puzzle() const {
    const PlayPage* page = GameState::CurrentPlayPage();
    if (!page) throw DriverError("no level is being played");
    return *page->puzzle;
}

// Finding the controls is slow, and a look every few frames will do.
void Player::TapThrough() {
    constexpr int kFramesPerLook = 6;
    // Frames 12 and 18 get a look and those between return at once. A dialog that is still moving
    // is left alone, but having no dialog is no reason to stop, as a tutorial may be waiting for a
    // tap.
    if (World::Frame() % kFramesPerLook != 0 || (BRPopupManager::CurrentPopup() && !IsDialogAtRest())) return;
    for (const std::string_view name : kWaysOn)
        if (driver.CanTap(name)) return driver.Tap(name);
    // The last resort, for a dialog at rest that offers none of the ways on.
    if (IsDialogAtRest()) driver.Back();
}

void Player::CloseDialogs() {
    driver.WaitUntil("the dialogs to close", [this] {
        if (BRPopupManager::CurrentPopup()) TapThrough();
        // Asked again after the tap, because closing one dialog may bring up another.
        return !BRPopupManager::CurrentPopup() && GameState::HasEnteredPage();
    });
}

void Player::Open(int levelNumber) {
    const PlayPageParam param = PlayPageParam::ForLevel(levelNumber);
    // Checked before any dialog is closed, so a wrong number leaves the game as it was.
    if (!param.currentLevel) throw DriverError(fmt::format("there is no level {}", levelNumber));
    CloseDialogs();
    Brindle::BRPageManager::Change("PlayPage", param);
    driver.WaitUntil("the play screen", GameState::HasEnteredPage);
}

void Player::Dismiss() {
    driver.WaitUntil("the shooter", [this] {
        if (!GameState::HasEnteredPage()) return false;
        if (Puzzle().TakesInput() && !BRPopupManager::CurrentPopup()) return true;
        TapThrough();
        return false;
    });
}

void Player::Shoot(float degrees) {
    if (degrees <= 0 || degrees >= kHalfTurn)
        throw DriverError("a shot goes upward, between 0 and 180 degrees");
    driver.WaitUntil("the shooter", [this] {
        if (IsLevelOver()) throw DriverError("the level is over");
        return GameState::HasEnteredPage() && Puzzle().TakesInput();
    });

    const PuzzleCtrl& puzzle = Puzzle();
    driver.Tap(puzzle.stage.AimPoint(std::clamp(degrees, kFlattestAim, kHalfTurn - kFlattestAim)));
    // A shot shows in the shooter refusing input straight after the tap.
    if (puzzle.TakesInput()) throw DriverError("the touch did not shoot");
    driver.Step();
    driver.WaitUntil("the turn's end", [&] {
        if (IsLevelOver()) return IsDialogAtRest();
        // A dialog that comes unasked, as the notice that progress cannot be saved does, holds the shot until
        // the script closes it.
        if (BRPopupManager::CurrentPopup() && IsDialogAtRest()) return true;
        // A level out of moves or time fails once its last turn is over, unless a tutorial holds it up.
        const bool isFailDue = puzzle.IsFailLevel() && !puzzle.stage.playCurtain->IsActiveSelf();
        // While a failure is due this stays false, so the wait goes on until the dialog of the
        // lost level has opened and come to rest.
        return puzzle.state == GAMESTATE::PLAY && puzzle.IsTurnOver() && !isFailDue &&
               puzzle.ballChangeState == BallChangeState::None;
    });
}

void Player::Autoplay() {
    driver.WaitUntil("the play screen", GameState::HasEnteredPage);
    Bot bot(Puzzle(), driver.Whim().Range(0, std::numeric_limits<int>::max()));
    driver.WaitUntil("the level's end", [&] {
        // A bot in the middle of a touch is left to finish it before anything else taps or the
        // wait ends.
        const bool isHeldUp = !bot.IsTouching() && !Puzzle().TakesInput();
        if (isHeldUp && IsLevelOver()) return IsDialogAtRest();
        if (isHeldUp && Puzzle().stage.playCurtain->IsActiveSelf()) TapThrough();
        bot.Step();
        return false;
    });
}
