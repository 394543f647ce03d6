/*
 * Keeps enabled colliders among the pointer's targets, and casts rays by searching those same
 * targets for the least depth.
 */
#include "engine/input/Collider.h"

#include "engine/input/HitTest.h"
#include "engine/input/Pointer.h"

Collider* Collider::RayCast(Vec2 screenPoint) {
    Collider* nearest = nullptr;
    float nearestDepth = 0;
    for (Drawable* target : Pointer::Targets()) {
        auto* collider = dynamic_cast<Collider*>(target);
        if (!collider) continue;
        const DrawState state = DrawState::Of(collider->Owner());
        // The first hit is taken at any depth; after that, on equal depths, the earlier target
        // stays.
        if ((nearest && state.depth >= nearestDepth) || !Covers(*collider, state, screenPoint)) continue;
        nearest = collider;
        nearestDepth = state.depth;
    }
    return nearest;
}

void Collider::OnEnable() {
    Pointer::AddTarget(*this);
}

void Collider::OnDisable() {
    Pointer::RemoveTarget(*this);
}
