/*
 * Registers a live graphic with the pointer while it is a target, and works out its state tint
 * from the world's clock whenever asked.
 */
#include "engine/ui/Graphic.h"

#include "engine/World.h"
#include "engine/input/Pointer.h"

void Graphic::SetPointerTarget(bool value) {
    if (pointerTarget == value) return;
    pointerTarget = value;
    if (!IsLive()) return;
    if (value)
        Pointer::AddTarget(*this);
    else
        Pointer::RemoveTarget(*this);
}

Color Graphic::StateTint() const {
    const auto elapsed = static_cast<float>(World::Time() - tintStart);
    return elapsed >= tintDuration ? tintTo : Lerp(tintFrom, tintTo, elapsed / tintDuration);
}

void Graphic::CrossFadeTint(Color tint, float duration) {
    // Read before the fields it depends on are overwritten, so a fade that is cut short goes on
    // from the tint then showing.
    tintFrom = StateTint();
    tintTo = tint;
    tintStart = World::Time();
    tintDuration = duration;
}

void Graphic::OnCreate() {
    Visual::OnCreate();
    UiRect::Of(Owner());
}

void Graphic::OnEnable() {
    if (pointerTarget) Pointer::AddTarget(*this);
}

void Graphic::OnDisable() {
    if (pointerTarget) Pointer::RemoveTarget(*this);
}
