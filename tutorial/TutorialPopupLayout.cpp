#include "engine/ui/Canvas.h"
#include "tutorial/Spotlight.h"
#include "tutorial/TutorialPopup.h"
#include "widgets/GameButton.h"
#include "widgets/Parts.h"
#include "widgets/Theme.h"

namespace {

constexpr Vec2 kButtonSize{240, 84};
constexpr TextStyle kMessage = Theme::kBody.Sized(34);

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
    full = Parts::Panel(*form, {0, 92}, {560, 760});
    fullDescription = Label::Create(*full, {}, kMessage, {0, 284}, {490, 136});
    GameButton::Text(*full, HANDLER(OnClickClose), ButtonColor::Green, "OK", {0, -298}, kButtonSize);
}

void TutorialPopup::BuildSmallPanel() {
    small = Parts::Group(*form, "small");
    Parts::Picture(*small, "mascot_wink", {0, 190}, 180);
    Parts::Panel(*small, {}, {560, 270});
    smallDescription = Label::Create(*small, {}, kMessage, {0, 56}, {490, 100});
    GameButton::Text(*small, HANDLER(OnClickClose), ButtonColor::Green, "OK", {0, -50}, kButtonSize);
}
