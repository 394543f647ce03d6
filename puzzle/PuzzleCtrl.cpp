/*
 * Conducts a level by handing its work to the collaborators in `PuzzleParts` and deciding, frame
 * by frame, which of them acts. `LoadLevel` stores the settings and `InitInfo` clears the old
 * level and builds the new one; play then waits for `GameStart` and for the host to free the
 * shooter. From there `Update` reads the shared `state`, `shooterState` and `ballChangeState` and
 * picks one step: park, shoot, fail, aim or hide the aim. The remaining methods are requests from
 * the host or buttons, refused when those states do not allow them, and queries.
 */
#include "puzzle/PuzzleCtrl.h"

#include "board/BoardTemplates.h"
#include "framework/BRSound.h"
#include "puzzle/PuzzleParts.h"
#include "puzzle/hud/Mission.h"
#include "puzzle/level/BoardBuilder.h"
#include "puzzle/shooter/Boosters.h"
#include "puzzle/stage/StageButton.h"

PuzzleCtrl::PuzzleCtrl() = default;
PuzzleCtrl::~PuzzleCtrl() = default;

void PuzzleCtrl::OnCreate() {
    RegisterBoardTemplates();
    stage.Build(Owner());
    // The parts take references to the grid, the loose layer and other pieces of the stage while
    // they are constructed, so the stage must be built first.
    parts = std::make_unique<PuzzleParts>(*this);
    stage.swapButton->onClick.Add([this] { BallChange(); });
    stage.btnCancel->onClick.Add([this] { ItemCancel(true); });
}

void PuzzleCtrl::LoadLevel(const LevelData& level, bool isTreasureHunt, int treasureHuntLevelIndex,
                           bool isTimeAttack, float timeAttackTime, int timeAttackIndex) {
    currentLevel = level;
    this->isTreasureHunt = isTreasureHunt;
    this->treasureHuntLevelIndex = treasureHuntLevelIndex;
    this->isTimeAttack = isTimeAttack;
    this->timeAttackIndex = timeAttackIndex;
    // The later levels of a run keep what is left on the clock. `timer` belongs to
    // `PuzzleSettings`, so the reset in `InitInfo` does not touch it either.
    if (timeAttackIndex == 0) timer = timeAttackTime;
    InitInfo();
}

void PuzzleCtrl::InitInfo() {
    Abandon();
    // Assigns the `PuzzleState` base alone: settings, stage and the host's listeners stay.
    // Whatever was written to the state before this line is lost, so the move count has to follow
    // it.
    static_cast<PuzzleState&>(*this) = {};
    // Time attack ends by the clock, and the endless count keeps the `remainCount > 0` test in
    // `TakesInput` from stopping it.
    remainCount = isTimeAttack ? kEndlessMoves : currentLevel.boardCondition.moveCount;
    parts->score.Reset();
    parts->charge.Reset();
    parts->ledger.Reset();
    if (isTreasureHunt && mission) mission->Init();

    parts->play.board.palette = currentLevel.boardCondition.color;
    GenerateBoard(*stage.grid, *this);
    parts->balls.Load();
    parts->slide.SlideIn();
    parts->phases.Restart();
}

void PuzzleCtrl::GameStart() {
    state = GAMESTATE::PLAY;
    parts->clock.Start();
}

void PuzzleCtrl::ContinueGame() {
    if (state != GAMESTATE::OVER) return;
    state = GAMESTATE::PLAY;
    parts->phases.Restart();
    // Honey that was in the air when the moves ran out may have taken the last colour.
    if (IsClear()) parts->phases.DecideAgain();
}

void PuzzleCtrl::Abandon() {
    StopAllRoutines();
    parts->turn.Recall();
    parts->slide.Stop();
    parts->aim.Reset();
    parts->moves.Reset();
    parts->rewards.Reset();
    parts->flights.Reset();
    parts->booster.Reset();
    parts->balls.Reset();
    parts->play.ClearLoosePieces();
}

void PuzzleCtrl::Update() {
    // Runs ahead of the branches, so that moves kept back while the shooter was busy are dealt
    // with before the fail is considered.
    parts->moves.GrantOwed();
    if (!IsRunning()) {
        parts->aim.Hide();
    } else if (shooterState == ShooterState::Park) {
        parts->turn.Park();
    } else if (shooterState == ShooterState::Move && AimedBall()) {
        parts->turn.Shoot();
    } else if (IsFailLevel() && shooterState == ShooterState::Stay && Grid().HasBubble() && IsTurnOver()) {
        // A level fails only here, once no turn is left under way: any of them may yet clear it, and the
        // offer to play on comes after the points that the last one earned.
        parts->phases.Fail();
    } else if (TakesInput()) {
        parts->aim.MouseTouch(*AimedBall());
    } else {
        parts->aim.Hide();
    }
}

void PuzzleCtrl::AddMove(int addMoveCount) {
    parts->moves.Add(addMoveCount);
}

void PuzzleCtrl::SetUnlimitedMoves() {
    isUnlimitedMoves = true;
    AddMove(kEndlessMoves);
    parts->score.GiveAllStars();
}

void PuzzleCtrl::ArmBooster(BubbleType type, bool isActiveCancle) {
    parts->booster.Arm(type, isActiveCancle);
}

void PuzzleCtrl::ItemCancel(bool isCancel) {
    // A booster can be taken back only until its shot is asked for; after that the ball belongs to
    // the turn.
    if (parts->booster.Ball() && ballChangeState == BallChangeState::None &&
        shooterState != ShooterState::Move)
        parts->booster.Withdraw(isCancel);
}

void PuzzleCtrl::BallChange() {
    const bool isIdle = shooterState == ShooterState::Stay && ballChangeState == BallChangeState::None;
    // `NextBall` is null while a booster is out, so this also refuses to swap the two balls hidden
    // behind it.
    if (state != GAMESTATE::PLAY || !isIdle || !NextBall()) return;
    Brindle::BRSound::Play("bubble_switch");
    parts->balls.Swap();
    onItemReset();
}

void PuzzleCtrl::SetAimDisable() {
    parts->aim.Hide();
}

BubbleType PuzzleCtrl::CurrentItemType() const {
    const Booster* booster = parts->booster.Out();
    return booster ? booster->ball : BubbleType::Normal;
}

int PuzzleCtrl::GetUnlockLevel(std::string_view item) {
    if (item == ItemId::kUnlimitedMoves) return kUnlimitedMovesUnlockLevel;
    const Booster* booster = FindBooster(&Booster::id, item);
    // An id that no booster has gets the rainbow's level. The table must hold the rainbow itself,
    // or this call would not end.
    return booster ? booster->unlockLevel : GetUnlockLevel(ItemId::kRainbow);
}

bool PuzzleCtrl::IsClear() const {
    // Only coloured bubbles count, so a level can be clear with others still on the board.
    return !Grid().HasColorBubble();
}

bool PuzzleCtrl::IsFailLevel() const {
    return isTimeAttack ? IsOutOfTime() : !parts->moves.HasMovesLeft();
}

bool PuzzleCtrl::IsOutOfTime() const {
    return isTimeAttack && timer <= 0;
}

bool PuzzleCtrl::TakesInput() const {
    return IsRunning() && shooterState == ShooterState::Stay && remainCount > 0 && !IsOutOfTime() &&
           AimedBall() && Grid().HasBubble();
}

bool PuzzleCtrl::IsTurnOver() const {
    const BoardPlay& play = parts->play;
    return parts->phases.Pump() == PUMP_STATE::IDLE && !parts->turn.IsUnderWay() &&
           !parts->slide.IsMoving() && !play.obstacles.IsBusy() && !play.board.reports.IsAnyDue();
}

const Bubble* PuzzleCtrl::CurrentBall() const {
    return AimedBall();
}

const Bubble* PuzzleCtrl::NextBall() const {
    return parts->booster.Out() ? nullptr : parts->balls.Next();
}

PuzzleCtrl::Point PuzzleCtrl::TraceShot(float degrees) const {
    return parts->play.tracer.Landing(stage.currentPosition->Position(), DirectionOf(degrees));
}

std::vector<Object*> PuzzleCtrl::GetGridPointsGameObject(std::span<const Point> points) const {
    std::vector<Object*> objects;
    for (const Point point : points) {
        // The shooter's point lies outside the board and is answered here, before the grid is
        // asked.
        const Bubble* bubble = point == kShooterPoint ? AimedBall() : Grid().Get(point);
        if (bubble) objects.push_back(&bubble->Owner());
    }
    return objects;
}

bool PuzzleCtrl::IsRunning() const {
    return state == GAMESTATE::PLAY && ballChangeState == BallChangeState::None &&
           !stage.playCurtain->IsActiveSelf();
}

Bubble* PuzzleCtrl::AimedBall() const {
    // While a booster is out the plain ball is no substitute, even if the booster's ball is null:
    // nothing can then be aimed or shot.
    return parts->booster.Out() ? parts->booster.Ball() : parts->balls.Current();
}
