/*
 * Queues what is fed and lets BeginFrame apply it from the front, stopping where one frame could
 * not show more.
 */
#include "engine/input/Input.h"

#include "engine/World.h"

Input& Input::Get() {
    return World::Local<Input>();
}

void Input::FeedPointer(Vec2 position) {
    pending.push_back({Change::Kind::Pointer, position});
}

void Input::FeedButton(MouseButton button, bool down) {
    pending.push_back({down ? Change::Kind::Down : Change::Kind::Up, {}, Index(button)});
}

void Input::FeedKey(Key key, bool down) {
    pending.push_back({down ? Change::Kind::Down : Change::Kind::Up, {}, Index(key)});
}

void Input::FeedWheel(Vec2 notches) {
    pending.push_back({Change::Kind::Wheel, notches});
}

void Input::BeginFrame() {
    changed.reset();
    wheel = Vec2(0);
    bool clicked = false;
    auto change = pending.begin();
    for (; change != pending.end(); ++change) {
        if (change->kind == Change::Kind::Pointer) {
            // A press or a release is seen where it happened.
            if (clicked) break;
            pointer = change->value;
        } else if (change->kind == Change::Kind::Wheel) {
            wheel += change->value;
        } else if (held[change->index] != (change->kind == Change::Kind::Down)) {
            // A second change of the same switch waits: down, up, down fed together take three
            // frames.
            if (changed[change->index]) break;
            changed.set(change->index);
            held.flip(change->index);
            // Only mouse buttons, whose indices follow the keys, hold back later pointer moves.
            clicked = clicked || change->index >= kKeyCount;
        }
    }
    // The change that stopped the loop stays, and opens the next frame.
    pending.erase(pending.begin(), change);
}
