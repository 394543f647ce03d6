#pragma once

#include <optional>
#include <string_view>

#include "puzzle/ShooterState.h"
#include "puzzle/aim/AimGuide.h"
#include "puzzle/rules/BoardPlay.h"

struct DemoScript;
struct DemoShot;
struct LevelData;

// The small board of the tutorial dialog, which plays a script by itself. It has a level's rules and pieces,
// but no player, moves or score. Its object stands at the middle of the top line and is measured in cells.
class TutorialPuzzleCtrl : public Component {
public:
    // Plays that script until `Destroy`. False when there is none of the name, or when its board is unfit,
    // which is logged.
    bool PlayTutorial(std::string_view playName);
    // Stops all that goes on and gives every piece back. Deactivating does the same.
    void Destroy();

    const BubbleGrid& Grid() const { return play->board.grid; }

private:
    void OnCreate() override;
    void OnDisable() override;
    void Update() override;

    Routine CoPlay(const DemoScript* script, const LevelData* level);
    Routine CoTakeShot(DemoShot shot);
    void ShowHand(Vec2 position);
    void Init();
    void GenerateBoard(const LevelData& level);
    void NextShooter(const BubbleData& shooterInfo);

    void MouseTouch();
    Routine CoShoot();
    void Park();
    void MoveObstacles();
    void Drop();

    ScoreInfo scoreInfo;
    TurnListener listener;
    std::optional<BoardPlay> play;
    std::optional<AimGuide> guide;
    Handle<Object> hand;
    Handle<Object> shooterPosition;

    Lease<Bubble> shooter;
    ShooterState shooterState = ShooterState::None;
    // The aim that was last shown on this lay-out. A ball that is aimed no differently follows the one
    // before.
    std::optional<Vec2> prevShooterDirection;
    // The shot has hit something, so bubbles may come loose until the next ball is up.
    bool isDropTime = false;
};
