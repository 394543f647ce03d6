/*
 * Builds the page's objects, and at each update sets the camera and places the board and the
 * preview in Desk points, so that they follow the window's size.
 */
#include "board/BoardTemplates.h"
#include "board/bubble/Bubble.h"
#include "editor/Desk.h"
#include "editor/EditPage.h"
#include "editor/ScreenShotForEditor.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"

namespace {

constexpr float kPointsPerWorldUnit = 47;
constexpr float kFirstLineTop = 44;
constexpr Vec2 kPreviewCenter{50, Desk::kPreviewHeight / 2};
constexpr float kPreviewSize = 1.5f;
constexpr float kLargestPreviewScale = 1.2f;
constexpr Color kBackground = Color::Hex(0x14122b);

}  // namespace

void EditPage::OnCreate() {
    RegisterBoardTemplates();
    camera = Owner().AddChild("viewCamera").Add<Camera>();
    camera->background = kBackground;
    camera->Owner().Add<ScreenShotForEditor>();
    conditions = Owner().Add<EditLevelConditions>();
    editCtrl = Owner().AddChild("editCtrl").Add<EditCtrl>(*camera);
    currentBubble = Owner().AddChild("preview").AddChild("currentBubble").Add<Bubble>();
}

void EditPage::FitToScreen() {
    const Vec2 desk = Desk::Size();
    // Half the view's height in world units: 900 points give about 9.57. Set first, since
    // ScreenToWorldPoint below depends on it.
    camera->orthographicSize = desk.y / kPointsPerWorldUnit / 2;
    const auto place = [this](Object& object, Vec2 point) {
        object.SetPosition(camera->ScreenToWorldPoint(Desk::ToScreen(point)));
    };
    // The middle of the gap between the side panels: on a desk 1440 points wide it is (340 + 1440
    // - 440) / 2 = 670.
    place(editCtrl->Owner(), {(Desk::kPaletteWidth + desk.x - Desk::kInspectorWidth) / 2, kFirstLineTop});
    place(*currentBubble->Owner().Parent(), kPreviewCenter);
}

void EditPage::ShowCurrentBubble() {
    currentBubble->SetData(editCtrl->currentBubble, BubbleState::Stay, true);

    // A big block's picture lies beside its anchor, and must shrink to fit the corner.
    const SpriteRenderer& picture = *currentBubble->sprite;
    const Vec2 size = picture.Area().Size();
    // A longest side of 3 gives 0.5; a side of 1 counts as 1.25 and gives 1.2, the largest scale.
    // That floor also keeps an empty picture from dividing by zero.
    const float scale = kPreviewSize / std::max({size.x, size.y, kPreviewSize / kLargestPreviewScale});
    currentBubble->Owner().SetScale(scale);
    currentBubble->Owner().SetLocalPosition({-Vec2(picture.Owner().LocalPosition()) * scale, 0});
}
