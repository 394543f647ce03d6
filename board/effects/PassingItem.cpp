/*
 * Decides whether a passing show would be seen, and ends it by timer or as soon as it is disabled.
 */
#include "board/effects/PassingItem.h"

#include <utility>

#include "engine/World.h"
#include "engine/draw/Drawable.h"
#include "framework/pool/BRPool.h"

namespace {

// In the object's own units: how far the largest blast reaches.
constexpr float kReach = 4;

}  // namespace

bool PassingItem::IsWorthShowingAt(const Object& object) {
    return object.IsActiveInHierarchy() && IsInView(object);
}

bool PassingItem::IsInView(const Object& object) {
    if (!World::HasPicture()) return false;
    const DrawState state = DrawState::Of(object);
    // The square is 8 units wide, so an object just outside the clip still counts if its blast
    // could reach in.
    return state.LocalToScreen().Bounds(Rect::Around({0, 0}, Vec2(2 * kReach))).Overlaps(state.clip);
}

void PassingItem::EndAfter(float seconds, Ending ending) {
    isPassing = true;
    Invoke(seconds, [this, ending] {
        // Cleared first, so that an OnDisable set off by the ending does not destroy the object as
        // well.
        isPassing = false;
        if (ending == Ending::GivenBack) {
            Brindle::BRPool::Abandon(this);
        } else {
            Owner().Destroy();
        }
    });
}

void PassingItem::OnDisable() {
    if (std::exchange(isPassing, false)) Owner().Destroy();
}
