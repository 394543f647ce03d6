#include "framework/effects/SelectableEffectShadow.h"

#include "engine/World.h"
#include "engine/motion/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Shadow.h"

namespace Brindle {
namespace {

float Progress(float elapsed, float duration) {
    return elapsed < duration ? elapsed / duration : 1;
}

// The share of its distance at rest that a shadow has now.
float Height(const Shadow& shadow, Vec2 baseDistance) {
    return baseDistance == Vec2(0) ? 1 : glm::length(shadow.effectDistance) / glm::length(baseDistance);
}

}  // namespace

void SelectableEffectShadow::OnPointerEnter(const PointerEvent&) {
    hovered = true;
    Lower();
}

void SelectableEffectShadow::OnPointerDown(const PointerEvent&) {
    pressed = true;
    hovered = true;
    Lower();
}

void SelectableEffectShadow::OnPointerUp(const PointerEvent&) {
    pressed = false;
    Raise();
}

void SelectableEffectShadow::OnPointerExit(const PointerEvent&) {
    hovered = false;
    Raise();
}

void SelectableEffectShadow::Awake() {
    selectableTarget = Owner().Get<Button>();
    for (Shadow* shadow : selectableTarget->targetGraphic->Owner().GetAllBelow<Shadow>(true))
        shadows.push_back({shadow, shadow->effectDistance, {}, {}});
}

void SelectableEffectShadow::OnEnable() {
    StopAllRoutines();
    pressed = false;
    for (const Part& part : shadows)
        if (part.shadow) part.shadow->effectDistance = part.baseDistance;
}

void SelectableEffectShadow::Lower() {
    for (Part& part : shadows)
        if (part.shadow && !part.lowering.IsRunning()) part.lowering = StartRoutine(CoDown(part));
}

void SelectableEffectShadow::Raise() {
    for (Part& part : shadows)
        if (part.shadow && !part.raising.IsRunning()) part.raising = StartRoutine(CoUp(part));
}

Routine SelectableEffectShadow::CoDown(Part part) {
    const float duration = Height(*part.shadow, part.baseDistance) * selectableTarget->colors.fadeDuration;
    for (float elapsed = 0; part.shadow && IsHeld();) {
        Vec2& distance = part.shadow->effectDistance;
        if (distance.x <= 0 && distance.y <= 0) break;
        elapsed += World::DeltaTime();
        distance = part.baseDistance * (1 - Progress(elapsed, duration));
        co_await NextFrame{};
    }
}

Routine SelectableEffectShadow::CoUp(Part part) {
    const float duration =
        (1 - Height(*part.shadow, part.baseDistance)) * selectableTarget->colors.fadeDuration;
    for (float elapsed = 0; part.shadow && !IsHeld();) {
        Vec2& distance = part.shadow->effectDistance;
        if (distance.x >= part.baseDistance.x && distance.y >= part.baseDistance.y) break;
        elapsed += World::DeltaTime();
        distance = part.baseDistance * Progress(elapsed, duration);
        co_await NextFrame{};
    }
}

}  // namespace Brindle
