#include "data/AppState.h"
#include "data/player/InventoryData.h"
#include "engine/core/Resources.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "puzzle/PuzzleCtrl.h"
#include "screens/play/BoosterBar.h"
#include "screens/play/LevelFlow.h"
#include "screens/play/PlayPage.h"
#include "screens/play/StartChain.h"
#include "screens/play/hud/PlayHud.h"
#include "widgets/PageParts.h"
#include "widgets/Parts.h"
#include "widgets/Theme.h"

namespace {

// Both bars shrink to this on a screen that is short of height, so as to leave the board its room.
constexpr float kShrunkScale = 0.8f;
constexpr float kWideAspect = 0.57f;
constexpr float kTallAspect = 0.5f;
constexpr float kBottomBarScale = 1 / kShrunkScale;

// The anchors lie where the levels are tuned: at the stage's own heights on the reference screen, with its
// shrunk bars and an ad banner.
constexpr float kUnitsPerWorldUnit = Canvas::kReferenceSize.x / PageParts::kPageWidth;
constexpr float kHalfHeight = Canvas::kReferenceSize.y / 2;
constexpr float kBannerHeight = 100;
constexpr float kTopAnchorY = (PuzzleStage::kDefaultTopY * kUnitsPerWorldUnit - kHalfHeight) / kShrunkScale;
constexpr float kBottomAnchorY =
    PuzzleStage::kDefaultBottomY * kUnitsPerWorldUnit + kHalfHeight - kBannerHeight;

// Where the shooter's ball belongs in a backdrop, as a share of its height.
constexpr float kShooterBelowMiddle = 0.22f;

// For a canvas that is as wide as the reference size, whatever the screen.
float BarScale(float aspect) {
    if (aspect > kWideAspect) return kWideAspect / aspect * kShrunkScale;
    return aspect > kTallAspect && !InventoryData::IsAdsFree() ? kShrunkScale : 1;
}

// However it is scaled, the bar spans the canvas.
void PlaceBar(UiRect& bar, float canvasWidth, float scale, float y) {
    bar.Owner().SetScale(scale);
    bar.SetSize({canvasWidth / scale, 0}).SetAnchoredPosition({0, y});
}

const char* BackdropOf(const PlaySession& session) {
    return session.isTimeAttack     ? "backdrop_timeattack"
           : session.isTreasureHunt ? "backdrop_treasure"
                                    : "backdrop_lagoon";
}

}  // namespace

void PlayPage::OnCreate() {
    camera = PageParts::AddCamera(Owner());
    bg = PageParts::AddBackdrop(*camera, BackdropOf(session));
    puzzle = Owner().AddChild("Puzzle").Add<PuzzleCtrl>();
    puzzle->stage.viewCamera = camera;

    canvas = Owner().AddChild("canvas").Add<Canvas>(Theme::kPageOrder, camera);
    Object& ui = canvas->Owner();
    puzzle->canvas = ui;
    bottomUI = UiRect::Create(ui, "bottomUI").SetAnchor(Anchor::kBottom);
    topUI = UiRect::Create(ui, "topUI").SetAnchor(Anchor::kTop);
    topPosition = Parts::Group(topUI->Owner(), "topPosition", {0, kTopAnchorY});
    bottomPosition = UiRect::Create(bottomUI->Owner(), "bottomPosition", {0, kBottomAnchorY})
                         .SetAnchors(Anchor::kLeft, Anchor::kRight)
                         .Owner();

    flow = Owner().Add<LevelFlow>(*this);
    hud = ui.Add<PlayHud>(*this, topUI->Owner(), *bottomPosition);
    boosters = bottomUI->Owner().Add<BoosterBar>(*this);
    start = Owner().Add<StartChain>(*this, *bottomPosition);
}

void PlayPage::SetUI() {
    canvas->Fit();
    const float width = canvas->Size().x;
    const float scale = BarScale(camera->Aspect()) * width / Canvas::kReferenceSize.x;
    PlaceBar(*topUI, width, scale, -AppState::Get().notchTopHeight);
    PlaceBar(*bottomUI, width, scale * kBottomBarScale, PageParts::BottomInset(*canvas));
    boosters->FitWidth(bottomUI->Size().x);
    puzzle->stage.SetAnchors(topPosition->Position().y, bottomPosition->Position().y);
    SetBackdrop();
}

// The shooter stands in the water, so a picture with height to spare moves to keep it there.
void PlayPage::SetBackdrop() {
    bg->sprite = Resources::GetSprite(BackdropOf(session));
    Object& picture = bg->Owner();
    const float height = bg->Area().Size().y * picture.Scale().y;
    const float spare = std::max(0.0f, height / 2 - camera->orthographicSize);
    const float y = std::clamp(bottomPosition->Position().y + kShooterBelowMiddle * height, -spare, spare);
    picture.SetLocalPosition({0, y, picture.LocalPosition().z});
}
