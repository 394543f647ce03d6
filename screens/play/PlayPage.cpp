/*
 * Runs the play screen around one session. Entering builds the session, fits the layout, loads the
 * level and then connects the parts to the puzzle's events; leaving disconnects them. Init is also
 * the way to every retry and next level, and it leaves the page when loading fails. The curtain
 * over the board is worked out afresh from its causes, at once when a part changes one and again
 * at the end of each frame.
 */
#include "screens/play/PlayPage.h"

#include "data/AppState.h"
#include "data/levels/PackageData.h"
#include "data/player/InventoryData.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "framework/pages/BRPageManager.h"
#include "framework/popups/BRPopupManager.h"
#include "puzzle/PuzzleCtrl.h"
#include "screens/play/BoosterBar.h"
#include "screens/play/LevelFlow.h"
#include "screens/play/StartChain.h"
#include "screens/play/hud/PlayHud.h"
#include "widgets/BackKey.h"
#include "widgets/Dialog.h"

using Brindle::BRPopupManager;

void PlayPage::OnWillEnter(const std::any& param) {
    session = PlaySession(Brindle::Unbox<PlayPageParam>(param));
    puzzle->Owner().SetActive(true);
    canvas->Owner().SetActive(true);
    // Gives the stage its anchors, measured from the fitted bars, before Init loads a board.
    SetUI();
    Init();
    hud->Subscribe();
    boosters->Subscribe();
    start->Subscribe();
    flow->Subscribe();
}

void PlayPage::OnWillLeave() {
    // The page's objects are not rebuilt in OnWillEnter, which subscribes the parts every time, so
    // listeners left behind would be called twice after the next visit.
    for (const Component* part : std::initializer_list<Component*>{hud, boosters, start, flow})
        puzzle->RemoveListeners(*part);
    InventoryData::OnChangedItem().Remove(*boosters);
    AppState::PlayBGM("bgm");
}

float PlayPage::TopBarDepth() const {
    return hud->TopBarDepth();
}

void PlayPage::Init() {
    playTime = 0;
    HoldInput(false);
    AppState::PlayBGM("bgm");
    if (LoadLevel()) return;

    // What is on the board and in the bars belongs to another level.
    puzzle->Abandon();
    puzzle->Owner().SetActive(false);
    canvas->Owner().SetActive(false);
    session.LeaveUnplayable();
}

bool PlayPage::LoadLevel() {
    if (!session.LoadBoard()) return false;
    start->Reset();
    boosters->CheckUnlockItem();
    // A level that fails to build is treated like one that fails to load: the error is logged, and
    // Init clears the board and leaves the page.
    try {
        puzzle->LoadLevel(*session.currentLevel, session.isTreasureHunt, session.treasureHuntIndex,
                          session.isTimeAttack, session.givenTime, session.timeAttackIndex);
    } catch (const std::exception& error) {
        Log::Error("Level {} of {} cannot be built: {}", session.LevelNumber(),
                   session.currentPackage->levels, error.what());
        return false;
    }
    boosters->Reset();
    hud->Reset();
    return true;
}

void PlayPage::Continue(int addMoveCount) {
    // The music was stopped when the level failed, so it has to be started again here.
    AppState::PlayBGM("bgm");
    puzzle->ContinueGame();
    puzzle->AddMove(addMoveCount);
    hud->OnRemainPlusMinusEffect(addMoveCount);
}

// The shooter is free again before the last shot's turn has ended. A dialog opened in that moment would lie
// under the clear or the continue dialog, and still be there when the next level starts.
bool PlayPage::AcceptsRequests() const {
    // The curtain covers open dialogs, tutorials, page changes and held input in one test, so a
    // new cause added to UpdateCurtain also blocks the buttons.
    return puzzle->state == GAMESTATE::PLAY && puzzle->shooterState == ShooterState::Stay &&
           !puzzle->stage.playCurtain->IsActiveSelf() && !puzzle->IsClear() && !puzzle->IsFailLevel();
}

void PlayPage::OpenDialog(std::string_view name, std::any param, Dialog::CloseCallback onClosed) {
    Dialog::Open(name, std::move(param), std::move(onClosed));
    // Lowers the curtain at once instead of waiting for LateUpdate, so a second tap in the same
    // frame is already refused.
    UpdateCurtain();
}

void PlayPage::HoldInput(bool isHeld) {
    isInputHeld = isHeld;
    UpdateCurtain();
}

void PlayPage::UpdateCurtain() {
    // Computed from all the causes together, so when one ends the curtain stays down as long as
    // another lasts.
    puzzle->stage.playCurtain->SetActive(isInputHeld || BRPopupManager::CurrentPopup() ||
                                         start->IsTutorialShown() ||
                                         Brindle::BRPageManager::IsPlayingTransition());
}

void PlayPage::Update() {
    playTime += World::DeltaTime();
    if (BackKey::WasReleased()) OnEscape();
}

void PlayPage::LateUpdate() {
    // Catches changes that no call here announces, such as a dialog closing or a page transition
    // ending.
    UpdateCurtain();
}

// One press undoes one layer. With a dialog open the page does nothing, next comes the tutorial,
// and only then the pause, which still has to pass AcceptsRequests.
void PlayPage::OnEscape() {
    if (BRPopupManager::CurrentPopup()) return;
    if (start->IsTutorialShown())
        start->CloseTutorial();
    else
        flow->OnClickPause();
}
