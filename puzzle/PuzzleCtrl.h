#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "framework/Point.h"
#include "framework/Singleton.h"
#include "puzzle/PuzzleEvents.h"
#include "puzzle/PuzzleState.h"
#include "puzzle/stage/PuzzleStage.h"

class BubbleGrid;
class BubbleProgress;
class Label;
class Mission;
struct PuzzleParts;

// Runs one level, from the board sliding in to the clear or the fail. It builds its own stage in the world,
// opens no page or dialog, and reports to its host through events. The work is done by its `PuzzleParts`.
//
// Its object must lie at the world's origin, unscaled, and be active when a level starts.
class PuzzleCtrl : public Brindle::Singleton<PuzzleCtrl>,
                   public PuzzleSettings,
                   public PuzzleState,
                   public PuzzleEvents {
public:
    using Point = Brindle::Point;

    // Stands for the shooter's ball among the cells given to `GetGridPointsGameObject`.
    static constexpr Point kShooterPoint{-1, -1};
    // `onPuzzleReady` comes this many seconds before the board stands still.
    static constexpr float kSettleTime = 0.5f;

    PuzzleCtrl();
    ~PuzzleCtrl() override;

    // A level's course.

    // Stores the level and the mode, and calls `InitInfo`. The clock is set only for a run's first level.
    void LoadLevel(const LevelData& level, bool isTreasureHunt = false, int treasureHuntLevelIndex = 0,
                   bool isTimeAttack = false, float timeAttackTime = 0, int timeAttackIndex = 0);
    // Ends whatever was going on and sets `currentLevel` up. `onPuzzleReady` follows.
    void InitInfo();
    // Starts play and the clock. Input also waits for the host to set `shooterState` to `Stay`.
    void GameStart();
    // Takes a lost level up again; add moves next. It does nothing to a level that is not lost.
    void ContinueGame();
    // Ends all that moves. The resting bubbles stay in view until the next level.
    void Abandon();

    // Moves, boosters and the shooter.

    // While the shooter is busy the moves are kept, and granted as soon as it is idle.
    void AddMove(int addMoveCount);
    void SetUnlimitedMoves();
    // Puts a booster ball in place of the two balls, if the shooter is idle and a move is left.
    void ArmBooster(BubbleType type, bool isActiveCancle);
    void BallBomb(bool isActiveCancle) { ArmBooster(BubbleType::Bomb, isActiveCancle); }
    void BallLineBurster(bool isActiveCancle) { ArmBooster(BubbleType::LineBurster, isActiveCancle); }
    void BallRainbow(bool isActiveCancle) { ArmBooster(BubbleType::Rainbow, isActiveCancle); }
    void BallFirecracker(bool isActiveCancle) { ArmBooster(BubbleType::Firecracker, isActiveCancle); }
    // Brings the two balls back. With `isCancel` the move that the booster brought goes too.
    void ItemCancel(bool isCancel);
    void BallChange();
    void SetAimDisable();
    // `Normal` while no booster is out.
    BubbleType CurrentItemType() const;
    // The level that introduces a booster, by item id.
    static int GetUnlockLevel(std::string_view item);

    // What can be seen.

    GAMESTATE State() const { return state; }
    int MoveCount() const { return moveCount; }
    int RemainCount() const { return remainCount; }
    bool IsClear() const;
    // Out of moves, or in time attack out of time. The fail waits for every turn under way and all that it
    // set moving, and a turn that leaves no colour clears the level instead.
    bool IsFailLevel() const;
    // A touch would aim now.
    bool TakesInput() const;
    // No shot is under way, the last one's obstacles and slide have ended, and every pop, fall and peeled
    // cover has reported its points.
    bool IsTurnOver() const;
    const BubbleGrid& Grid() const { return *stage.grid; }
    // The ball that a shot would fire, which may be a booster, and the one beside it. Null while not shown.
    const Bubble* CurrentBall() const;
    const Bubble* NextBall() const;
    // The cell in which a ball shot now at that angle (10 to 170, 90 is up) would land. Changes nothing.
    Point TraceShot(float degrees) const;
    // The objects of the bubbles in those cells; an empty cell is left out.
    std::vector<Object*> GetGridPointsGameObject(std::span<const Point> points) const;

    PuzzleStage stage;

    // The host's HUD. Any of it may be left out.
    Handle<Object> canvas;  // Coins, items and fallen bubbles fly under it.
    Handle<Label> scoreText;
    Handle<BubbleProgress> scoreProgress;
    Handle<Mission> mission;
    Handle<Object> itemForm;  // The booster bar, which is hidden while a booster is out.

private:
    void OnCreate() override;
    void Update() override;
    // In play, and held neither by the curtain nor by the shooter's balls.
    bool IsRunning() const;
    // A time-attack clock that has run out. No ball is shot after that.
    bool IsOutOfTime() const;
    Bubble* AimedBall() const;

    std::unique_ptr<PuzzleParts> parts;
};
