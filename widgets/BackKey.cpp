/*
 * Keeps the taker in a world-local handle, so the key is free again once that component is gone.
 */
#include "widgets/BackKey.h"

#include "engine/World.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"

namespace {

struct Taken {
    Handle<Component> by;
};

}  // namespace

bool BackKey::WasReleased() {
    return Input::Get().WasReleased(Key::Escape) && !World::Local<Taken>().by;
}

void BackKey::Take(Component& taker) {
    World::Local<Taken>().by = taker;
}
