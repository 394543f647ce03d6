/*
 * Runs the tutorial dialog from showing to closing. `Show` stores the tutorial, picks the full or
 * the small panel, aims the light and pops the form in. A tap on a button or on the lit control
 * goes through `OnClickClose` to `CloseTutorial`, which stops the demo and, after a short delay,
 * calls back. `isCloseable` is set by `Show` and cleared by the first close, so further taps do
 * nothing until the next `Show`.
 */
#include "tutorial/TutorialPopup.h"

#include <algorithm>

#include "engine/draw/SpriteRenderer.h"
#include "engine/motion/Routine.h"
#include "tutorial/Spotlight.h"
#include "tutorial/demo/TutorialPuzzleCtrl.h"
#include "widgets/GameButton.h"

namespace {

constexpr float kCloseDelay = 0.1f;

// How each kind of tutorial points at its control.
struct Highlight {
    std::string_view arrowType;
    Spotlight::Arrow arrow;
    // How far the small panel is raised to make way for the arrow, in world units.
    float panelHeight = 0;
};

// An arrow type without a row here, such as `kNone`, leaves the light out and the small panel at
// its usual height.
constexpr Highlight kHighlights[] = {
    {ArrowType::kSwitch, Spotlight::Arrow::Straight, 0.5f},
    {ArrowType::kBomb, Spotlight::Arrow::Straight},
    {ArrowType::kFirecracker, Spotlight::Arrow::Straight},
    {ArrowType::kLineBurster, Spotlight::Arrow::RightDown},
    {ArrowType::kRainbow, Spotlight::Arrow::RightDown},
    {ArrowType::kUnlimitedMoves, Spotlight::Arrow::Straight, -2},
};

// Eases out twice over, which makes it quartic.
Tween Snap(Object& object, float from, float to, float duration) {
    // Halfway through, the first easing gives 0.75 and the second 0.9375 of the way.
    return Tween::Value(object, 0, 1, duration, [&object, from, to](float eased) {
        object.SetScale(std::lerp(from, to, Evaluate(Ease::OutQuad, eased)));
    });
}

}  // namespace

void TutorialPopup::Show(const TutorialInfo::Tutorial& tutorial, const Targets& gameObjects,
                         CloseCallback callback) {
    isCloseable = true;
    tutorialInfo = tutorial;
    closeCallback = std::move(callback);
    SetData(gameObjects);
    PopIn();
}

// Reads `tutorialInfo`, so `Show` has to store the new tutorial first.
void TutorialPopup::SetData(const Targets& gameObjects) {
    // A message whose demo cannot be played makes do with the small panel.
    full->SetActive(true);
    // The demo board sits inside the full panel, and deactivating it stops the demo. The panel is
    // therefore active before the script starts and is only switched off if none plays.
    const bool isFull = tutorialInfo.popupType == PopupType::kFull &&
                        tutorialPuzzleCtrl->PlayTutorial(tutorialInfo.coroutineName);
    full->SetActive(isFull);
    small->SetLocalPosition({});
    small->SetActive(!isFull);
    (isFull ? fullDescription : smallDescription)->SetText(tutorialInfo.messages);

    spotlight->Owner().SetActive(true);
    // Puts out the light of the tutorial before, since the code below sets it only when there is
    // both a highlight and a target.
    spotlight->PointAt(nullptr);
    const auto* highlight = std::ranges::find(kHighlights, tutorialInfo.arrowType, &Highlight::arrowType);
    if (highlight != std::end(kHighlights)) {
        small->SetLocalPosition({0, highlight->panelHeight * kCanvasUnitsPerWorldUnit, 0});
        if (!gameObjects.empty()) spotlight->PointAt(gameObjects.front(), highlight->arrow);
    }
}

void TutorialPopup::PopIn() {
    constexpr float kSwollen = 1.02f;
    constexpr float kShrunk = 0.99f;
    // A pop still under way would fight over the same scale. The new one starts from the present
    // scale, so there is no jump.
    Tween::KillAll(*form);
    Sequence(*form)
        .Append(Snap(*form, form->Scale().x, kSwollen, 0.12f))
        .Append(Snap(*form, kSwollen, kShrunk, 0.08f))
        .Append(Tween::Scale(*form, 1, 0.05f));
}

void TutorialPopup::OnClickClose() {
    // Asked before `CloseTutorial` clears the flag, so that only the tap that closes makes a
    // sound.
    if (isCloseable) PlayButtonSound();
    CloseTutorial();
}

void TutorialPopup::CloseTutorial() {
    if (!isCloseable) return;
    tutorialPuzzleCtrl->Destroy();
    isCloseable = false;
    StartRoutine(CoCloseTutorial());
}

Routine TutorialPopup::CoCloseTutorial() {
    co_await Seconds(kCloseDelay);
    // Copies, since the callback may show the next tutorial.
    if (const CloseCallback callback = closeCallback) callback(TutorialInfo::Tutorial(tutorialInfo));
}

void TutorialPopup::Inactive() {
    spotlight->Owner().SetActive(false);
}
