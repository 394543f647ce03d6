/*
 * Plays a demo script on a small board, over and over. `CoPlay` lays out the board and takes the
 * shots in turn, while `Update` acts on `shooterState`: it aims in `Stay`, launches in `Move` and
 * settles the landed ball in `Park`. The two sides share the hand, the current ball and the
 * board's shot data. `Destroy` stops the routines and empties the board, and it runs before each
 * new script and on deactivation.
 */
#include "tutorial/demo/TutorialPuzzleCtrl.h"

#include "board/BoardTemplates.h"
#include "data/levels/LevelData.h"
#include "data/levels/LevelManager.h"
#include "engine/core/Log.h"
#include "engine/draw/SpriteRenderer.h"
#include "puzzle/stage/PuzzleStage.h"
#include "tutorial/TutorialTouchArea.h"
#include "tutorial/demo/DemoLayout.h"
#include "tutorial/demo/DemoScript.h"

namespace {

constexpr BoardRules kDemoRules{
    .ringDelay = 0.1f,
    .rocketLead = 0,
    .rocketLineDelay = 0.04f,
    .rocketFirstLine = 5,
    .shurikenDelay = 0.5f,
    .cloudsBurstAtOnce = true,
    .paintsFromPalette = true,
    .spinnersTurnTogether = false,
    .whiteholesFillGapsFirst = false,
    .scoresFalls = false,
    .soundsBounces = false,
    .collidesByCell = true,
    .marksLandingCell = true,
    .rocketDotsPierce = false,
};
constexpr float kRocketDelay = 0.1f;
constexpr int kDotCount = 30;
// How long the hand is seen before it aims.
constexpr float kHandRest = 0.5f;

constexpr Vec3 kShooter{0, -5.6f, 0};
constexpr Vec3 kFloor{0, -6.2f, 1};
// The scripts place the hand from here, so moving it changes every shot's angle.
constexpr Vec3 kHandOrigin{0, -3.3f, -10};
constexpr float kHandTilt = 35;

// A position past the end of the file counts as a fault, like an unfit board. Either is logged and
// gives null, so the caller needs just one test.
const LevelData* FindBoard(const DemoScript& script) {
    const auto levels = LevelManager::TutorialLevels();
    const LevelData* level =
        script.tutorialLevel < std::ssize(levels) ? &levels[script.tutorialLevel] : nullptr;
    const std::optional<std::string> fault = level ? script.FindFault(*level) : "it is missing";
    if (!fault) return level;
    Log::Error("tutorial_package.txt: {} cannot be shown on the level at position {}: {}", script.name,
               script.tutorialLevel, *fault);
    return nullptr;
}

}  // namespace

void TutorialPuzzleCtrl::OnCreate() {
    RegisterBoardTemplates();
    play.emplace(BoardContext{
        .runner = *this,
        .grid = Owner().AddChild("DemoBoard").Add<BubbleGrid>(kDemoLayout),
        .looseLayer = Owner().AddChild("Loose"),
        .dropPosition = Owner().AddChild("DropPosition", kFloor),
        .scoreInfo = scoreInfo,
        .listener = listener,
        .rules = kDemoRules,
        .palette = {0, 1, 2, 3, 4},
        .shot = {.rocketDelay = kRocketDelay},
    });
    // Built on the board inside `play`, which therefore has to be made first.
    guide.emplace(play->board, Owner(), kDotCount);

    shooterPosition = Owner().AddChild("ShooterPosition", kShooter);
    PuzzleStage::BuildStand(*shooterPosition);
    // With a parent at the origin of the aim, the hand's local position is just the offset written
    // in the script.
    hand = CreateHand(Owner().AddChild("HandOrigin", kHandOrigin));
    hand->SetActive(false);
}

// The old demo is stopped before the name is looked up, so a false result leaves an empty board,
// not the demo before. The routine keeps plain pointers, so the level's data has to outlive it.
bool TutorialPuzzleCtrl::PlayTutorial(std::string_view playName) {
    Destroy();
    const DemoScript* script = DemoScript::Find(playName);
    const LevelData* level = script ? FindBoard(*script) : nullptr;
    if (level) StartRoutine(CoPlay(script, level));
    return level != nullptr;
}

void TutorialPuzzleCtrl::Destroy() {
    // Comes first, so that no shot or flight goes on with pieces that are about to be given back.
    StopAllRoutines();
    Init();
    // The scores that float over the board.
    AbandonChildren(Owner());
    // A drag may still be running when the demo is cut short, and would go on moving the hand in
    // the next one.
    Tween::KillAll(*hand);
    hand->SetActive(false);
}

void TutorialPuzzleCtrl::OnDisable() {
    // `OnCreate` makes the hand after `play` and `guide`, so once there is a hand, `Destroy` finds
    // both filled.
    if (hand) Destroy();
}

void TutorialPuzzleCtrl::Update() {
    switch (shooterState) {
        case ShooterState::Stay: MouseTouch(); break;
        // `CoShoot` leaves this state as its first step, which keeps later frames from launching
        // the same ball again.
        case ShooterState::Move: StartRoutine(CoShoot()); break;
        case ShooterState::Park: Park(); break;
        case ShooterState::None: break;
    }
    if (isDropTime && play->IsAllBubbleStable()) Drop();
}

// Ends only when its routine is stopped. The loop pauses only inside a shot, so a script needs at
// least one.
Routine TutorialPuzzleCtrl::CoPlay(const DemoScript* script, const LevelData* level) {
    for (;;) {
        GenerateBoard(*level);
        for (std::size_t i = 0; i < script->shots.size(); ++i) {
            const DemoShot& shot = script->shots[i];
            // `FindFault` has made sure that this index exists for a `Normal` ball.
            const int color = shot.ball == BubbleType::Normal ? level->boardCondition.startColor[i] : 0;
            NextShooter({0, 0, color, shot.ball});
            co_await CoTakeShot(shot);
        }
    }
}

// Takes the shot by value, so the routine has its own copy across the waits.
Routine TutorialPuzzleCtrl::CoTakeShot(DemoShot shot) {
    ShowHand(shot.hand);
    co_await Seconds(kHandRest);

    // Set once the hand is in place, since `MouseTouch` reads the hand's position in every frame
    // from now on, also during a drag.
    shooterState = ShooterState::Stay;
    if (shot.dragTime > 0) Tween::LocalMove(*hand, {shot.dragTo, 0}, shot.dragTime);
    co_await Seconds(shot.aimWait);

    hand->SetActive(false);
    guide->Hide();
    shooterState = ShooterState::Move;
    // A fixed time that does not wait for the landing, so the script has to allow enough for the
    // flight and for what it sets off.
    co_await Seconds(shot.fireWait);
}

// It reaches in from the nearer side, so that it hides neither the ball nor the dots.
void TutorialPuzzleCtrl::ShowHand(Vec2 position) {
    const float side = position.x < 0 ? -1 : 1;
    // Taken from y, because x may still be negative from the last mirroring. At x -0.5 the scale
    // becomes (-0.8, 0.8) and the tilt -35.
    const float size = hand->Scale().y;
    hand->SetScale({side * size, size});
    hand->SetRotation(side * kHandTilt);
    hand->SetLocalPosition({position, 0});
    hand->SetActive(true);
}

void TutorialPuzzleCtrl::Init() {
    guide->Hide();
    play->ClearLoosePieces();
    play->board.grid.Init();
    shooterState = ShooterState::None;
    // Forgetting the last aim makes the first ball on a new board work out its own path, even if
    // the hand points where it did before.
    prevShooterDirection.reset();
    isDropTime = false;
}

void TutorialPuzzleCtrl::GenerateBoard(const LevelData& level) {
    Init();
    BubbleGrid& grid = play->board.grid;
    for (const BubbleData& record : level.bubbles) grid.Create(record, play->board.palette);
    grid.SetBigBubbles();
}

void TutorialPuzzleCtrl::NextShooter(const BubbleData& shooterInfo) {
    isDropTime = false;
    // Assumed until `MouseTouch` sees a new aim. In "CoLevel81" both shots aim from (0.48, 0), so
    // the second keeps the flag and the direction of the first.
    play->board.shot.repeatsPath = true;
    shooter = Bubble::Take(play->board.grid.Owner());
    shooter->SetData(shooterInfo);
    shooter->Owner().SetName("shooter");
    shooter->Owner().SetLocalPosition(kShooter);
    shooter->Owner().SetScale(kDemoLayout.sizeX);
}

// The aim is taken in the board's frame, so that it is the same to the last bit at every size of screen.
void TutorialPuzzleCtrl::MouseTouch() {
    // A hand at (0.48, 0) stands at (0.48, -3.3) on the board, which is 0.48 to the right of the
    // shooter and 2.3 above it.
    const std::optional<Vec2> direction =
        ShotTracer::AimDirection(kHandOrigin + hand->LocalPosition(), kShooter);
    // Without an aim, or with the same one, the shot and the dots stay as they are, so a resting
    // hand costs no new tracing.
    if (!direction || direction == prevShooterDirection) return;
    prevShooterDirection = direction;

    BoardContext::Shot& shot = play->board.shot;
    shot.origin = shooterPosition->Position();
    shot.direction = *direction;
    shot.repeatsPath = false;
    guide->ShowDots(*shooter);
    guide->ShowGuideArea(*shooter);
}

Routine TutorialPuzzleCtrl::CoShoot() {
    shooterState = ShooterState::None;
    // Taken again, because a repeated aim skips the update in `MouseTouch` and the dialog may have
    // moved or changed scale since.
    play->board.shot.origin = shooterPosition->Position();
    co_await play->flight.CoShoot(shooter);
    shooterState = ShooterState::Park;
}

// Settles a landed ball: first the bounce, then the match, then the turn of the obstacles. Honey
// spreads last, and not at all in a turn that removed some.
void TutorialPuzzleCtrl::Park() {
    shooterState = ShooterState::None;
    play->flight.BounceBubbles(*shooter);
    const EffectChain::Outcome outcome = play->Match(*shooter);
    isDropTime = outcome.didHit;
    MoveObstacles();
    if (!outcome.didRemoveHoney) play->obstacles.PropagateHoney();
}

void TutorialPuzzleCtrl::MoveObstacles() {
    ObstacleTurns& obstacles = play->obstacles;
    obstacles.DoSpinner();
    obstacles.ChangeShiningBubble();
    obstacles.ChangeLockBubble();
    obstacles.ChangeShurikenBubble();
    obstacles.ChangeRotationFirecracker();
    obstacles.WorkWhitehole();
    obstacles.WorkWhitehole2();
}

// `isDropTime` stays set afterwards, so `Update` calls this in every frame in which the board is
// stable until the next ball is up. Bubbles that come loose late therefore fall too.
void TutorialPuzzleCtrl::Drop() {
    play->drops.FindUnlinkBubbles(false);
    play->drops.Drop();
}
