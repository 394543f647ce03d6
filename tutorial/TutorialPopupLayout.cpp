#include "engine/draw/DepthGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClipRect.h"
#include "tutorial/Spotlight.h"
#include "tutorial/TutorialPopup.h"
#include "tutorial/demo/TutorialPuzzleCtrl.h"
#include "widgets/GameButton.h"
#include "widgets/Parts.h"
#include "widgets/Theme.h"

namespace {

constexpr Vec2 kButtonSize{240, 84};
constexpr TextStyle kMessage = Theme::kBody.Sized(34);

constexpr Vec2 kDemoSize{456, 488};
// Canvas units to a cell of the demo board, and the height of its top line in the window: the window reaches
// low enough to show the whole stand under the shooter.
constexpr float kDemoScale = 62;
constexpr float kDemoTopLine = 204;

// A window on the night, so that the bubbles look as they do in a level.
TutorialPuzzleCtrl& AddDemo(Object& panel, Vec2 position) {
    Image::Create(panel, "rounded", position, kDemoSize + 8.0f).color = Theme::kTan;
    Image& night = Image::Create(panel, "rounded", position, kDemoSize);
    night.color = Theme::kDusk;
    night.Owner().Add<ClipRect>();
    Image::Create(night.Owner(), "glow", {0, -kDemoSize.y / 2}, {kDemoSize.x, 1.4f * kDemoSize.y}).color =
        Theme::kBerry.WithAlpha(0.5f);

    Object& demo = night.Owner().AddChild("Demo", {0, kDemoTopLine, 0});
    demo.SetScale(kDemoScale);
    demo.Add<DepthGroup>(Theme::kTutorialOrder + 1);
    return demo.Add<TutorialPuzzleCtrl>();
}

}  // namespace

TutorialPopup& TutorialPopup::Create(Object& canvas) {
    Object& object = UiRect::Create(canvas, "TutorialPopup").Stretch().Owner();
    object.Add<Canvas>(Theme::kTutorialOrder);
    object.SetActive(false);
    return object.Add<TutorialPopup>();
}

void TutorialPopup::OnCreate() {
    // A player who is told to tap a control will tap it, so the light closes the dialog too.
    spotlight = Spotlight::Create(Owner(), {"OnClickHighlight", [this] { OnClickClose(); }});
    form = Parts::Group(Owner(), "form");
    BuildFullPanel();
    BuildSmallPanel();
    spotlight->RaiseArrow();
}

void TutorialPopup::BuildFullPanel() {
    full = Parts::Panel(*form, {0, 146}, {560, 808});
    fullDescription = Label::Create(*full, {}, kMessage, {0, 303}, {490, 140});
    tutorialPuzzleCtrl = AddDemo(*full, {0, -30});
    GameButton::Text(*full, HANDLER(OnClickClose), ButtonColor::Green, "OK", {0, -332}, kButtonSize);
}

void TutorialPopup::BuildSmallPanel() {
    small = Parts::Group(*form, "small");
    Parts::Picture(*small, "mascot_wink", {0, 245}, 180);
    Object& panel = Parts::Panel(*small, {0, 55}, {560, 270});
    smallDescription = Label::Create(panel, {}, kMessage, {0, 58}, {490, 112});
    GameButton::Text(panel, HANDLER(OnClickClose), ButtonColor::Green, "OK", {0, -50}, kButtonSize);
}
