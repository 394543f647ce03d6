/*
 * Tests a point against a drawable's area, and compares two objects by their place in the
 * hierarchy.
 */
#include "engine/input/HitTest.h"

namespace {

int LevelOf(const Object& object) {
    return object.Parent() ? LevelOf(*object.Parent()) + 1 : 0;
}

const Object* Ancestor(const Object* object, int steps) {
    for (; steps > 0; --steps) object = object->Parent();
    return object;
}

}  // namespace

bool Covers(const Drawable& drawable, const DrawState& state, Vec2 screenPoint) {
    const Affine toScreen = state.LocalToScreen();
    // A zero determinant, as from a scale of 0, leaves no inverse to take the point back through.
    const bool collapsed = toScreen.x.x * toScreen.y.y == toScreen.x.y * toScreen.y.x;
    return !collapsed && state.clip.Contains(screenPoint) &&
           drawable.Area().Contains(toScreen.Inverse()(screenPoint));
}

bool FollowsInHierarchy(const Object& later, const Object& earlier) {
    const int deeperBy = LevelOf(later) - LevelOf(earlier);
    const Object* a = Ancestor(&later, deeperBy);
    // Only the deeper object climbs, as a negative count takes no steps.
    const Object* b = Ancestor(&earlier, -deeperBy);
    // Here one is the other's ancestor, or both are the same object, which does not follow itself.
    if (a == b) return deeperBy > 0;
    while (a->Parent() != b->Parent()) {
        a = a->Parent();
        b = b->Parent();
    }
    return a->SiblingIndex() > b->SiblingIndex();
}
