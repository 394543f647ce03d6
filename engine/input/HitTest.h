#pragma once

#include "engine/draw/Drawable.h"

// Whether a drawable in the given state lies under a screen point, inside its clip.
bool Covers(const Drawable& drawable, const DrawState& state, Vec2 screenPoint);

// Whether `later` comes after `earlier` when the scene is walked with parents before their children.
bool FollowsInHierarchy(const Object& later, const Object& earlier);
