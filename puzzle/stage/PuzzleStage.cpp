/*
 * Builds the fixed objects of a level and places them by two heights, that of the top line and
 * that of the shooter's ball. Build creates the board and the shooter first and then calls
 * SetAnchors, which moves both groups, stretches the touch area between them and derives the
 * rocket's travel time; it can be called again whenever the heights change. AimPoint and SwapPoint
 * go the other way and turn positions of the built stage into screen points for a simulated
 * finger.
 */
#include "puzzle/stage/PuzzleStage.h"

#include "board/grid/BubbleGrid.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/input/Collider.h"
#include "puzzle/hud/ComboProgress.h"
#include "puzzle/stage/StageButton.h"

namespace {

constexpr float kTouchWidth = 20;
// The touch area ends this far above the shooter's ball, so that a finger can slide off it to call a shot
// off.
constexpr float kTouchGap = 1;
constexpr float kTouchDepth = 50;
constexpr float kAimReach = 4;

constexpr float kRocketLineTime = 0.035f;
constexpr float kRocketStartTime = 0.05f;

constexpr float kLineDepth = 99;
constexpr float kLineWidth = 0.05f;
constexpr float kSideLineLength = 60;
constexpr Color kLineColor = Color::White().WithAlpha(0.14f);

// In the frame of `bottom`, whose origin is the shooter's ball.
constexpr Vec3 kStand{0, -0.76f, 6};
constexpr Vec3 kRing{0, 0, 5};
constexpr Vec3 kNextBall{-2.05f, -0.85f, 0};
constexpr Vec3 kNextPad = kNextBall + Vec3(0, -0.4f, 5);
constexpr Vec3 kSwapMark{-1.4f, 0.22f, 4};
constexpr Vec3 kSwapButton{-0.95f, -0.4f, 0};
constexpr Vec2 kSwapSize{3.5f, 2.3f};
constexpr Vec3 kCancelButton{-2.05f, -0.6f, -3};
constexpr Vec3 kGauge{2.6f, -0.6f, 4};
constexpr Vec2 kButtonSize{1.6f};
constexpr Vec3 kFloor{0, -0.6f, 1};
// The bonus balls of a cleared level rise to heights that are counted from here.
constexpr Vec3 kShooterBoard{0, -3, 0};

Object& AddLine(Object& parent, Vec2 position, Vec2 size) {
    SpriteRenderer& line = SpriteRenderer::Create(parent, "fx_dot", {position, kLineDepth});
    line.size = size;
    line.color = kLineColor;
    return line.Owner();
}

Vec2 ToScreen(const Camera& camera, Vec2 worldPoint) {
    return camera.WorldToScreen()(worldPoint);
}

}  // namespace

// SetAnchors comes last because it moves the board, the shooter and the touch area through handles
// that the two build steps fill.
void PuzzleStage::Build(Object& root) {
    playCurtain = root.AddChild("Curtain");
    playCurtain->SetActive(false);
    BuildBoard(root);
    BuildShooter(root);
    SetAnchors(kDefaultTopY, kDefaultBottomY);
}

void PuzzleStage::BuildBoard(Object& root) {
    boardRoot = root.AddChild("BoardRoot");
    grid = boardRoot->AddChild("Board").Add<BubbleGrid>();
    looseLayer = boardRoot->AddChild("Loose");
    // Starts with no size; SetAnchors gives it its real size and centre.
    touchArea = boardRoot->AddChild("TouchArea", {0, 0, kTouchDepth}).Add<Collider>(Vec2(0));
    touchArea->tag = kTouchTag;

    // Half the board's width. The side lines stand at plus and minus this distance under the root,
    // so moving the board does not move them.
    const float edge = Coordinate::sizeX * Coordinate::width / 2;
    for (const float x : {-edge, edge}) AddLine(root, {x, 0}, {kLineWidth, kSideLineLength});
    touchAreaBottomLine = AddLine(*boardRoot, {}, {2 * edge, kLineWidth});
    touchAreaBottomLine->SetActive(false);
}

void PuzzleStage::BuildStand(Object& shooter) {
    SpriteRenderer::Create(shooter, "shooter_stand", kStand);
    SpriteRenderer::Create(shooter, "shooter_ring", kRing);
}

void PuzzleStage::BuildShooter(Object& root) {
    bottom = root.AddChild("Shooter");
    BuildStand(*bottom);
    SpriteRenderer::Create(*bottom, "shooter_next", kNextPad);
    shooterBoard = bottom->AddChild("Balls", kShooterBoard);
    currentPosition = bottom->AddChild("CurrentPosition");
    nextPosition = bottom->AddChild("NextPosition", kNextBall);
    dropPosition = bottom->AddChild("DropPosition", kFloor);

    swapButton = StageButton::Create(*bottom, "BallChange", kSwapButton, kSwapSize);
    ballChangeImage = swapButton->Owner();
    // The mark is a child of the button, so the button's position is subtracted to keep kSwapMark
    // in the frame of `bottom`: the local offset is (-0.45, 0.62, 4).
    SpriteRenderer::Create(*ballChangeImage, "shooter_swap", kSwapMark - kSwapButton).Owner().SetScale(0.8f);

    btnCancel = StageButton::Create(*bottom, "OnClickItemCancel", kCancelButton, kButtonSize);
    SpriteRenderer::Create(btnCancel->Owner(), "shooter_cancel");
    btnCancel->Owner().SetActive(false);

    gaugeButton = StageButton::Create(*bottom, "FirecrackerGauge", kGauge, kButtonSize);
    Object& dial = gaugeButton->Owner().AddChild("Dial");
    // The dial is laid out in canvas units, and this scale brings them down to world units.
    dial.SetScale(1 / kCanvasUnitsPerWorldUnit);
    firecrackerComboProgress = dial.Add<ComboProgress>(gaugeButton->Owner().Get<Collider>());
}

// With the default heights 7.4 and -4.5 the touch area is 11.9 - 1 = 10.9 high. It hangs from the
// top line, so its centre lies at -5.45 in the board root's frame and its lower edge, where the
// bottom line goes, at -10.9: world height -3.5, one unit above the ball.
void PuzzleStage::SetAnchors(float topY, float bottomY) {
    boardRoot->SetPosition({0, topY, 0});
    bottom->SetPosition({0, bottomY, 0});
    const float height = topY - bottomY - kTouchGap;
    touchArea->size = {kTouchWidth, height};
    touchArea->center = {0, -height / 2};
    touchAreaBottomLine->SetLocalPosition({0, -height, kLineDepth});
    // Counts the lines between the ball and the lowest line of the board. Ten such lines would
    // give the rocket 10 * 0.035 + 0.05 = 0.4 seconds.
    const float linesToBoard = (topY - bottomY) / Coordinate::sizeY - BubbleGrid::kLinesAboveLowest;
    firecrackerDestTime = linesToBoard * kRocketLineTime + kRocketStartTime;
}

Camera& PuzzleStage::ViewCamera() const {
    return viewCamera ? *viewCamera : *Handle<Camera>(Camera::Main());
}

// Expects an angle that points upwards. A flat aim needs a longer reach to get over the gap below
// the touch area: with direction.y at 0.2 the reach is 1.001 / 0.2 = 5.005, which ends 1.001 above
// the ball, just inside. Steeper aims, from about 0.25 on, use kAimReach.
Vec2 PuzzleStage::AimPoint(float degrees) const {
    const Vec2 direction = DirectionOf(degrees);
    const float reach = std::max(kAimReach, kTouchGap * 1.001f / direction.y);
    return ToScreen(ViewCamera(), Vec2(currentPosition->Position()) + direction * reach);
}

Vec2 PuzzleStage::SwapPoint() const {
    return ToScreen(ViewCamera(), nextPosition->Position());
}
