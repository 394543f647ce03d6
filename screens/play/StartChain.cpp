/*
 * Runs the steps before a level's first shot as a chain of callbacks. Once the puzzle is ready and
 * consent is settled, CoGameStart opens the tutorial or the daily bonus while the shooter slides
 * up, and closing one popup calls the next step. The steps share the shooter's state: ParkShooter
 * saves it and RestoreShooter puts it back, so a path that parks must end in a restore. Reset
 * comes before each level, since it puts the shooter where the slide begins.
 */
#include "screens/play/StartChain.h"

#include "data/AppState.h"
#include "data/player/UserData.h"
#include "engine/core/Log.h"
#include "engine/draw/Camera.h"
#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Canvas.h"
#include "progression/bonus/DailyBonus.h"
#include "progression/missions/DailyQuestPopupType.h"
#include "progression/quests/DailyQuestManager.h"
#include "progression/quests/WeeklyQuestManager.h"
#include "puzzle/PuzzleCtrl.h"
#include "puzzle/stage/StageButton.h"
#include "screens/Director.h"
#include "screens/play/BoosterBar.h"
#include "screens/play/BoosterRows.h"
#include "screens/play/PlayPage.h"
#include "tutorial/TutorialPopup.h"
#include "tutorial/TutorialTouchArea.h"
#include "widgets/PageParts.h"

using Tutorial = TutorialInfo::Tutorial;

namespace {

// The shooter waits this far below its place, off the screen.
constexpr float kHiddenDepth = 10;
constexpr int kLastLevelWithDragHint = 5;
constexpr int kFirstLevelWithBonus = 6;
// From the shooter's ball, and in front of the bubbles.
constexpr Vec3 kLowDragHint{0, 2.5f, -8};
constexpr Vec3 kHighDragHint{0, 3.5f, -8};

// By `ShooterState`.
constexpr std::string_view kShooterStateNames[] = {"Stay", "Move", "Park", "None"};

// Null when the row's arrow points at something other than a booster; callers use that to tell the
// two kinds apart.
const BoosterRow* BoosterOf(const Tutorial& tutorial) {
    const BoosterRow* row = std::ranges::find(kBoosterRows, tutorial.arrowType, &BoosterRow::arrowType);
    return row == std::end(kBoosterRows) ? nullptr : row;
}

}  // namespace

// The page's canvas and its puzzle must exist by now, as both are used here.
void StartChain::OnCreate() {
    tutorial = TutorialPopup::Create(page.PageCanvas()->Owner());
    tutoTouchArea = TutorialTouchArea::Create(*page.puzzle->stage.bottom, kLowDragHint).Owner();
}

void StartChain::Subscribe() {
    PuzzleCtrl& puzzle = *page.puzzle;
    puzzle.onPuzzleReady.Add(*this, &StartChain::OnPuzzleReady);
    puzzle.onShowTutorial.Add(*this, &StartChain::ShowTutorial);
    puzzle.onRemainCount.Add(*this, [this](int) {
        // A count reported before the first move leaves the drag hint up; once a move has been
        // counted, the hint goes.
        if (page.puzzle->moveCount > 0) tutoTouchArea->SetActive(false);
    });
}

void StartChain::Reset() {
    // A CoGameStart still waiting out the slide would otherwise call GameStart on the level loaded
    // next.
    StopAllRoutines();
    HideTutorial();
    tutoTouchArea->SetActive(false);
    Object& shooter = *page.puzzle->stage.bottom;
    // A slide still under way would go on moving the shooter after it has been put below the
    // screen.
    Tween::KillAll(shooter);
    shooter.SetPosition({0, bottomPosition.Position().y - kHiddenDepth, 0});
}

void StartChain::OnPuzzleReady() {
    if (!page.session.isEdit && !UserData::IsAgreePrivacyPolicy()) {
        // Here the start waits for the player, as CoGameStart is started from the popup's
        // callback. Elsewhere the agreement is recorded without a question, the ads are set up and
        // the game starts at once. A test play skips both.
        if (Director::IsEU() || Director::IsKR())
            return page.OpenDialog("PrivacyPolicyPopup", {},
                                   [this](const std::any&) { StartRoutine(CoGameStart()); });
        UserData::SetIsAgreePrivacyPolicy(true);
        Director::AdsInit();
    }
    StartRoutine(CoGameStart());
}

Routine StartChain::CoGameStart() {
    DailyQuestManager::SetDefaultQuestLevel();
    if (page.session.isTimeAttack) {
        page.puzzle->shooterState = ShooterState::Stay;
    } else {
        // Both are called, yet at most one popup opens: ShowDailyBonus returns when there is a
        // tutorial for step 0, and without one ShowTutorial merely readies the shooter and the
        // drag hint.
        ShowTutorial(0);
        ShowDailyBonus();
    }
    Tween::MoveY(*page.puzzle->stage.bottom, bottomPosition.Position().y, PuzzleCtrl::kSettleTime);
    // The wait is as long as the slide, so GameStart runs as the shooter arrives. It does not wait
    // for a popup to close.
    co_await Seconds(PuzzleCtrl::kSettleTime);
    page.puzzle->GameStart();
}

bool StartChain::IsTutorialShown() const {
    return tutorial->Owner().IsActiveSelf();
}

void StartChain::CloseTutorial() {
    tutorial->CloseTutorial();
}

// The level's own row wins. Failing that, the row for unlimited moves applies from its level
// upwards until the player has unlocked the item, whatever the step.
const Tutorial* StartChain::TutorialAt(int step) const {
    const int levelNumber = page.session.LevelNumber();
    if (const Tutorial* row = TutorialInfo::GetTutorial(levelNumber, step)) return row;
    const Tutorial& unlimitedMoves = TutorialInfo::unlimitedMoves;
    return levelNumber >= unlimitedMoves.num && !UserData::IsUnlockUnlimitedMovesItem() ? &unlimitedMoves
                                                                                        : nullptr;
}

void StartChain::ShowTutorial(int step) {
    if (IsTutorialShown()) return;
    const Tutorial* row = TutorialAt(step);
    // A test play shows no tutorial even if the level has one; the shooter is made ready directly,
    // with nothing to restore later.
    if (!row || page.session.isEdit) {
        page.puzzle->shooterState = ShooterState::Stay;
        return ShowDragHint();
    }
    ParkShooter();
    tutorial->Owner().SetActive(true);
    tutorial->Show(*row, TargetsOf(*row), [this](const Tutorial& closed) { OnCloseTutorial(closed); });
}

TutorialPopup::Targets StartChain::TargetsOf(const Tutorial& row) const {
    // The order decides: a booster's arrow points at its button and the switch arrow at the swap
    // button, and only for other rows are the row's grid points turned into bubbles.
    if (const BoosterRow* booster = BoosterOf(row)) return {page.boosters->ButtonOf(*booster)};
    if (row.arrowType == ArrowType::kSwitch) return {page.puzzle->stage.swapButton->Owner()};
    const std::vector<Object*> bubbles = page.puzzle->GetGridPointsGameObject(row.points);
    return {bubbles.begin(), bubbles.end()};
}

void StartChain::OnCloseTutorial(const Tutorial& row) {
    HideTutorial();
    // A tutorial opens over an idle shooter or one that it has parked; it is put back as it was all the same.
    if (tempShooterState != ShooterState::Stay && tempShooterState != ShooterState::None)
        Log::Error("The tutorial was shown over a shooter in the state {}",
                   kShooterStateNames[static_cast<int>(tempShooterState)]);
    // Restored before the next two lines, so that Introduce and BallChange work on the shooter's
    // own state and not on the parked one.
    RestoreShooter();
    if (const BoosterRow* booster = BoosterOf(row)) page.boosters->Introduce(*booster);
    if (row.arrowType == ArrowType::kSwitch) page.puzzle->BallChange();
    ShowDragHint();
    // Parked again because ShowDailyQuest ends in a restore; this saves the state as the lines
    // above have left it.
    ParkShooter();
    ShowDailyQuest();
}

void StartChain::HideTutorial() {
    tutorial->Owner().SetActive(false);
    tutorial->Inactive();
}

void StartChain::ShowDragHint() {
    // A camera that shows more than the least height leaves room for the hint to sit one unit
    // higher, at 3.5 instead of 2.5.
    const bool isRoomy = page.PageCamera()->orthographicSize > PageParts::kLeastCameraSize;
    tutoTouchArea->SetLocalPosition(isRoomy ? kHighDragHint : kLowDragHint);
    // Shown up to and including level 5, and hidden again from level 6, so a hint from an earlier
    // level does not linger.
    tutoTouchArea->SetActive(!page.session.isEdit && page.session.LevelNumber() <= kLastLevelWithDragHint);
}

void StartChain::ShowDailyBonus() {
    if (TutorialAt(0) || page.session.LevelNumber() < kFirstLevelWithBonus) return;
    DailyBonus::DataMigration();
    // Parked before asking whether a bonus is due, since both outcomes lead to ShowDailyQuest,
    // which restores the shooter.
    ParkShooter();
    if (!DailyBonus::IsDue()) return ShowDailyQuest();
    page.OpenDialog("DailyBonusPopup", {}, [this](const std::any&) {
        AppState::Get().rewardedInterstitialCount = 0;
        ShowDailyQuest();
    });
}

void StartChain::ShowDailyQuest() {
    const int levelNumber = page.session.LevelNumber();
    if (levelNumber <= DailyQuestManager::kLastLevelWithoutQuests) return RestoreShooter();

    WeeklyQuestManager::Init();
    // Asked before SetQuestLevel and Reset below change the quests' data. Those two run as soon as
    // the popup has been opened, not when it closes; only the shooter waits for that.
    if (DailyQuestManager::IsShowDailyQuestPopup())
        page.OpenDialog("DailyQuestPopup", DAILYQUESTPOPUP_TYPE::DAILIES,
                        [this](const std::any&) { RestoreShooter(); });
    else
        RestoreShooter();
    DailyQuestManager::SetQuestLevel(levelNumber);
    DailyQuestManager::Reset();
}

void StartChain::ParkShooter() {
    // Parking twice without a restore between saves None over the real state, and RestoreShooter
    // then falls back to Stay.
    tempShooterState = std::exchange(page.puzzle->shooterState, ShooterState::None);
}

// Before the first shot the shooter has had no state but the parked one.
void StartChain::RestoreShooter() {
    page.puzzle->shooterState =
        tempShooterState == ShooterState::None ? ShooterState::Stay : tempShooterState;
}
