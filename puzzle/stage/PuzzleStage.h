#pragma once

#include "engine/core/Object.h"

class BubbleGrid;
class Camera;
class Collider;
class ComboProgress;
class StageButton;

// The things of a level that stand in the world: the board, the shooter with its controls, and the area that
// takes the aiming touch. It only builds and places them. The camera is expected at the origin.
struct PuzzleStage {
    // Where the top line and the shooter's ball stand on a 640 x 1136 screen, until `SetAnchors` moves them.
    static constexpr float kDefaultTopY = 7.4f;
    static constexpr float kDefaultBottomY = -4.5f;
    static constexpr const char* kTouchTag = "_PlayTouchArea";

    void Build(Object& root);
    // What the shooter's ball rests on; `shooter` is where that ball is.
    static void BuildStand(Object& shooter);
    // The world heights of the top line's centre and of the shooter's ball. Puts `bottom` at the latter.
    void SetAnchors(float topY, float bottomY);

    // The main camera, unless `viewCamera` is set.
    Camera& ViewCamera() const;
    // The screen points at which a finger aims at that angle, and swaps the balls.
    Vec2 AimPoint(float degrees) const;
    Vec2 SwapPoint() const;

    Handle<Camera> viewCamera;
    // Shows nothing. While it is active there is no input and the clock stands.
    Handle<Object> playCurtain;

    // Stays at the top line's resting place, while the grid's object slides under it.
    Handle<Object> boardRoot;
    Handle<BubbleGrid> grid;
    // Holds what has left the board and must not slide with it.
    Handle<Object> looseLayer;
    Handle<Object> dropPosition;
    Handle<Collider> touchArea;
    // Shown while aiming: a finger lifted below it fires nothing.
    Handle<Object> touchAreaBottomLine;

    // The shooter with all that belongs to it. The host may slide it in from below.
    Handle<Object> bottom;
    Handle<Object> shooterBoard;
    Handle<Object> currentPosition;
    Handle<Object> nextPosition;
    Handle<Object> ballChangeImage;
    Handle<StageButton> swapButton;
    Handle<StageButton> btnCancel;
    Handle<ComboProgress> firecrackerComboProgress;
    // The full gauge can be tapped; what that does is up to the host.
    Handle<StageButton> gaugeButton;

    // How long a firecracker's rocket takes to reach the lowest line.
    float firecrackerDestTime = 0;

private:
    void BuildBoard(Object& root);
    void BuildShooter(Object& root);
};
