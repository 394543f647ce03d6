#pragma once

#include "framework/pages/BRPageHandler.h"
#include "framework/popups/BRPopupHandler.h"
#include "screens/play/PlaySession.h"

class BoosterBar;
class LevelFlow;
class PlayHud;
class PuzzleCtrl;
class SpriteRenderer;
class StartChain;

// The play screen. It hosts one level at a time, in the mode that its `PlayPageParam` names, and hands the
// work to its parts: the puzzle, the display, the booster bar, what comes before a level and what follows it.
//
// The puzzle's curtain, which holds input and the clock, is down while a dialog or a tutorial is open, while
// the page changes, and while a part asks for that.
class PlayPage : public Brindle::BRPageHandler {
public:
    void OnWillEnter(const std::any& param) override;
    void OnWillLeave() override;
    float TopBarDepth() const override;

    // Starts the session's level afresh, or leaves the page when it cannot be played.
    void Init();
    // Takes a level that has run out of moves up again, or just adds to the moves of a running one.
    void Continue(int addMoveCount);

    // Whether a button may act: the shooter waits for the player, and the level is not decided yet.
    bool AcceptsRequests() const;
    void OpenDialog(std::string_view name, std::any param, Brindle::BRPopupHandler::CloseCallback onClosed);
    // Until it is called with false or the next level starts.
    void HoldInput(bool isHeld);

    PlaySession session;
    // Seconds since the level was started.
    float playTime = 0;

    Handle<PuzzleCtrl> puzzle;
    Handle<PlayHud> hud;
    Handle<BoosterBar> boosters;
    Handle<StartChain> start;
    Handle<LevelFlow> flow;

private:
    void OnCreate() override;
    void Update() override;
    void LateUpdate() override;

    void SetUI();
    void SetBackdrop();
    bool LoadLevel();
    void OnEscape();
    void UpdateCurtain();

    Handle<SpriteRenderer> bg;
    Handle<UiRect> topUI;
    Handle<UiRect> bottomUI;
    // Where the board's top line and the shooter's ball belong.
    Handle<Object> topPosition;
    Handle<Object> bottomPosition;
    bool isInputHeld = false;
};
