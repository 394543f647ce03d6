/*
 * Decides what follows a pause, a clear or a fail. The puzzle's events and the page's buttons open
 * dialogs, and each dialog's answer comes back to a callback here. From there the level starts
 * again through PlayPage::Init, goes on through PlayPage::Continue, or the session leaves the
 * page. A fail passes through the continue dialog and then the fail dialog, except in time attack,
 * which goes straight to the second.
 */
#include "screens/play/LevelFlow.h"

#include "data/levels/LevelManager.h"
#include "framework/BRSound.h"
#include "framework/popups/BRPopupManager.h"
#include "progression/modes/TimeAttackPopupType.h"
#include "puzzle/PuzzleCtrl.h"
#include "screens/dialogs/clear/ClearPopup.h"
#include "screens/dialogs/level/ContinuePopup.h"
#include "screens/dialogs/level/FailPopup.h"
#include "screens/dialogs/level/PausePopup.h"
#include "screens/dialogs/level/RewardedVideoPopup.h"
#include "screens/play/LevelResults.h"
#include "screens/play/PlayPage.h"
#include "screens/play/hud/PlayHud.h"
#include "widgets/Interstitial.h"

using Brindle::BRPopupManager;
using Brindle::BRSound;
using Brindle::Unbox;

namespace {

constexpr int kMovesForVideo = 3;
constexpr int kMovesForContinue = 5;

}  // namespace

void LevelFlow::Subscribe() {
    PuzzleCtrl& puzzle = *page.puzzle;
    puzzle.onClearAnimation.Add(*this, &LevelFlow::EndVideoOffer);
    puzzle.onPuzzleClear.Add(*this, &LevelFlow::OnClear);
    puzzle.onPuzzleFail.Add(*this, &LevelFlow::OnFail);
}

void LevelFlow::OnClickPause() {
    if (!page.AcceptsRequests()) return;
    page.puzzle->SetAimDisable();
    PlayButtonSound();
    page.OpenDialog("PausePopup", PausePopupParam{page.session.isTimeAttack},
                    [this](const std::any& result) { OnClosePausePopup(result); });
}

void LevelFlow::OnClosePausePopup(const std::any& result) {
    // STAY is the fallback, so a dialog that closes without a choice lets the level run on.
    switch (Unbox(result, PAUSE_RESULT::STAY)) {
        case PAUSE_RESULT::STAY: return;
        case PAUSE_RESULT::RETRY: return RetryFromPause();
        case PAUSE_RESULT::QUIT: return QuitFromPause();
    }
}

// Giving up a level by retrying counts as a fail. If the hunt's week has ended meanwhile, there is
// nothing to retry and the player is taken out instead.
void LevelFlow::RetryFromPause() {
    LevelResults::RecordFail(page.session);
    if (page.session.IsHuntOver()) return QuitFromPause();
    page.Init();
    // Must follow Init, which releases the hold itself. The new level is already loaded and waits
    // behind the curtain until the interstitial is over.
    page.HoldInput(true);
    AfterInterstitial(*this, [this] { page.HoldInput(false); });
}

// Time attack asks once more and abandons the puzzle only on a confirmed quit, so the run is still
// intact if the player changes their mind. The editor and the treasure hunt leave without an
// interstitial.
void LevelFlow::QuitFromPause() {
    if (page.session.isTimeAttack) return ShowTimeAttackPopup();
    page.puzzle->Abandon();
    if (page.session.isEdit || page.session.isTreasureHunt) return page.session.Leave();
    page.HoldInput(true);
    AfterInterstitial(*this, [this] { page.session.Leave(); });
}

void LevelFlow::ShowTimeAttackPopup() {
    page.OpenDialog("TimeAttackPopup", TIMEATTACKPOPUP_TYPE::PAUSE, [this](const std::any& result) {
        // Any answer other than QUIT, including none, returns to the running game.
        if (Unbox(result, TIMEATTACKPOPUP_RESULT::CLOSE) != TIMEATTACKPOPUP_RESULT::QUIT) return;
        page.puzzle->Abandon();
        page.session.Leave();
    });
}

void LevelFlow::OnClickWatchVideoAd() {
    if (!page.AcceptsRequests()) return;
    PlayButtonSound();
    page.OpenDialog("RewardedVideoPopup", {}, [this](const std::any& result) {
        if (Unbox(result, REWARDEDVIDEOPOPUP_RESULT::QUIT) != REWARDEDVIDEOPOPUP_RESULT::ADDTHREEMOVE) return;
        page.hud->WithdrawVideoOffer();
        page.Continue(kMovesForVideo);
    });
}

void LevelFlow::OnClickRewardAlarmPopup() {
    if (!page.AcceptsRequests()) return;
    PlayButtonSound();
    page.OpenDialog("RewardAlarmPopup", {}, [this](const std::any&) { page.hud->RefreshRewardAlarm(); });
}

// Runs when the clear animation starts and again on a fail. Hiding the dialog with QUIT sends the
// callback in OnClickWatchVideoAd down its early return, so a level that is already decided gets
// no extra moves.
void LevelFlow::EndVideoOffer() {
    page.hud->HideVideoOffer();
    if (BRPopupManager::IsOpenedPopup("RewardedVideoPopup"))
        BRPopupManager::Hide("RewardedVideoPopup", REWARDEDVIDEOPOPUP_RESULT::QUIT);
}

void LevelFlow::OnClear(const ScoreInfo& scoreInfo) {
    BRSound::StopBGM(true);
    BRSound::Play("play_clear");
    page.hud->StopBlinking();

    // Without a star the level would not count as cleared.
    ScoreInfo& result = page.puzzle->scoreInfo;
    // `result` refers to the puzzle's own score record, so the records, the event and the dialog
    // below all see the raised value: 0 stars become 1, and 3 stay 3.
    result.star = std::max(scoreInfo.star, 1);
    PlaySession& session = page.session;
    // Has to come before Advance, because the clear is stored under the stage that the session
    // currently points at.
    const bool isFirstClear = LevelResults::RecordClear(session, result);
    if (isFirstClear) LevelResults::ReportFirstClear(*page.puzzle, result, page.playTime);
    // Within a time attack the next level starts without a dialog. Only when Advance answers false
    // does control reach the quests and the clear dialog, so a whole run counts once for the
    // weekly quests and not once per level.
    if (session.isTimeAttack && session.Advance()) return page.Init();

    LevelResults::CountForWeeklyQuests(session, isFirstClear);
    const ClearPopupParam param{.levelNumber = session.LevelNumber(),
                                .score = result.score,
                                .star = result.star,
                                .isFirstClear = isFirstClear,
                                .isEdit = session.isEdit,
                                .isTreasureHunt = session.isTreasureHunt,
                                .treasureHuntLevelNumber = session.StageNumber(),
                                .isTimeAttack = session.isTimeAttack};
    page.OpenDialog("ClearPopup", param, [this](const std::any& type) { OnCloseClearPopup(type); });
}

void LevelFlow::OnCloseClearPopup(const std::any& result) {
    PlaySession& session = page.session;
    const ClearType type = Unbox(result, ClearType::Close);
    // When play ends, even Replay leads off the page. That happens when the hunt's week is over,
    // or in the editor after the package's last level.
    const bool endsPlay =
        session.IsHuntOver() ||
        (session.isEdit && !LevelManager::NextLevel(*session.currentPackage, *session.currentLevel));
    // Advance moves the session on, so it must be called only for Next; the short circuit keeps
    // Replay on the same level. If there is nothing to advance to, the page is left.
    if (!endsPlay && (type == ClearType::Replay || (type == ClearType::Next && session.Advance())))
        page.Init();
    else
        session.Leave();
}

void LevelFlow::OnFail(const ScoreInfo& /*scoreInfo*/) {
    BRSound::StopBGM(true);
    // Time attack offers neither the video nor a continue, so none of the steps below apply to it.
    if (page.session.isTimeAttack) return NoContinue();

    EndVideoOffer();
    page.hud->StopBlinking();
    // The level fails only once its last turn has come to rest, so the player has seen all that it did.
    const ContinuePopupParam param{page.session.LevelNumber(), page.puzzle->tryCount};
    page.OpenDialog("ContinuePopup", param, [this](const std::any& result) { OnCloseContinuePopup(result); });
}

void LevelFlow::OnCloseContinuePopup(const std::any& result) {
    if (Unbox(result, CONTINUEPOPUP_RESULT::STOP) == CONTINUEPOPUP_RESULT::ADDFIVEMOVE) {
        // The count goes to the next ContinuePopup of this level, so each continue taken shows
        // there.
        ++page.puzzle->tryCount;
        return page.Continue(kMovesForContinue);
    }
    if (page.session.isEdit) LevelResults::LogTestPlay(*page.puzzle);
    NoContinue();
}

void LevelFlow::NoContinue() {
    const PlaySession& session = page.session;
    BRSound::Play("play_fail");
    const FailPopupParam param{session.LevelNumber(), session.isTreasureHunt, session.StageNumber(),
                               session.isTimeAttack};
    page.OpenDialog("FailPopup", param, [this](const std::any& result) { OnCloseFailPopup(result); });
    page.puzzle->Abandon();
}

void LevelFlow::OnCloseFailPopup(const std::any& result) {
    // The fail is counted here and not in OnFail, so a level that is continued and then cleared
    // adds none. It also comes before SelectHuntStage, while the session still points at the level
    // that was lost.
    LevelResults::RecordFail(page.session);
    const auto [choice, isLevelReplaced] = Unbox<FailPopupResult>(result);
    if (choice == FAILPOPUP_RESULT::STOP || page.session.IsHuntOver()) return page.session.Leave();
    if (isLevelReplaced) page.session.SelectHuntStage();
    page.Init();
}
