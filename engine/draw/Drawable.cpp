/*
 * Works out drawing state from the top down: Of recurses to the root, then enters each object on
 * the way back.
 */
#include "engine/draw/Drawable.h"

#include "engine/World.h"
#include "engine/draw/Camera.h"

DrawState DrawState::Initial() {
    DrawState state;
    if (const Camera* camera = Camera::Main()) state.worldToScreen = camera->WorldToScreen();
    state.clip = {Vec2(0), World::GetScreen().size};
    return state;
}

DrawState DrawState::Of(const Object& object) {
    const Object* parent = object.Parent();
    DrawState state = parent ? Of(*parent) : Initial();
    state.Enter(object);
    return state;
}

void DrawState::Enter(const Object& object) {
    localToWorld = localToWorld * object.LocalToParent();
    depth += object.LocalPosition().z;
    for (const Drawable* drawable : object.Drawables())
        if (drawable->IsEnabled()) drawable->Modify(*this);
    // Comes after the drawables, since they may switch `sortsByDepth`. While it is off, `nearness`
    // is left as it was.
    if (sortsByDepth) order.nearness = -depth;
}
