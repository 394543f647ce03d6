/*
 * Turns pointer events and setters into four flags, derives one state from them and tints the
 * graphic to match. Most changes pass through Change, which starts a fade only if the flag really
 * changed.
 */
#include "engine/ui/Button.h"

#include "engine/core/GetOrAdd.h"

Color Button::ColorBlock::Of(State state) const {
    // The order must match the enumerators of State, whose number is the index.
    const Color byState[] = {normal, highlighted, pressed, selected, disabled};
    return byState[static_cast<int>(state)];
}

void Button::SetInteractable(bool value) {
    // Cleared directly, so that Change below starts the only fade, and a button enabled again does
    // not come back pressed.
    if (!value) pressed = false;
    Change(interactable, value);
}

void Button::SetSelected(bool value) {
    Change(selected, value);
}

// The first match wins. A pressed button whose pointer has slid off shows as selected or normal,
// and as pressed again once the pointer returns.
Button::State Button::CurrentState() const {
    if (!interactable) return State::Disabled;
    if (pressed && hovered) return State::Pressed;
    if (selected) return State::Selected;
    return hovered ? State::Highlighted : State::Normal;
}

void Button::OnPointerEnter(const PointerEvent&) {
    Change(hovered, true);
}

void Button::OnPointerExit(const PointerEvent&) {
    Change(hovered, false);
}

void Button::OnPointerDown(const PointerEvent& event) {
    if (event.button != MouseButton::Left || !interactable) return;
    // One that was hidden and shown again under a resting pointer has had no new enter event.
    hovered = true;
    Change(pressed, true);
}

void Button::OnPointerUp(const PointerEvent& event) {
    if (event.button == MouseButton::Left) Change(pressed, false);
}

void Button::OnPointerClick(const PointerEvent& event) {
    if (event.button == MouseButton::Left && interactable) onClick();
}

void Button::OnCreate() {
    targetGraphic = GetOrAdd<Graphic>(Owner());
    targetGraphic->SetPointerTarget(true);
}

void Button::OnEnable() {
    DoStateTransition(CurrentState(), true);
}

void Button::OnDisable() {
    hovered = false;
    pressed = false;
    DoStateTransition(CurrentState(), true);
}

void Button::DoStateTransition(State state, bool instant) {
    if (transition == Transition::ColorTint && targetGraphic)
        targetGraphic->CrossFadeTint(colors.Of(state), instant ? 0 : colors.fadeDuration);
}

// The flag is set first because CurrentState reads it. While the button is not live only the flag
// changes, and OnEnable shows the result.
void Button::Change(bool& flag, bool value) {
    if (flag == value) return;
    flag = value;
    if (IsLive()) DoStateTransition(CurrentState(), false);
}
