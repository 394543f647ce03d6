#pragma once

#include <bitset>
#include <vector>

#include "engine/core/Math.h"

// Left is the finger.
enum class MouseButton { Left, Right, Middle };

// A key that prints is its lower-case character: Key{'a'}, Key{'1'}. Escape is the back key.
enum class Key : unsigned char {
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Escape = 27,
    Space = 32,
    Delete = 127,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    Shift,
    Control,
    Alt,
};

// The pointer and the keys as they stand in this frame. Positions are screen pixels from the lower left.
// The platform or a test feeds it between frames. A button changes at most once a frame, so the quickest tap
// is still seen as a press and then a release.
class Input {
public:
    static Input& Get();

    Vec2 Pointer() const { return pointer; }
    // Notches turned in this frame; y is positive away from the user, and x to the left.
    Vec2 Wheel() const { return wheel; }
    // Held includes the frame of the press, and not that of the release.
    bool IsHeld(MouseButton button = MouseButton::Left) const { return held[Index(button)]; }
    bool WasPressed(MouseButton button = MouseButton::Left) const { return WentDown(Index(button)); }
    bool WasReleased(MouseButton button = MouseButton::Left) const { return WentUp(Index(button)); }
    bool IsHeld(Key key) const { return held[Index(key)]; }
    bool WasPressed(Key key) const { return WentDown(Index(key)); }
    bool WasReleased(Key key) const { return WentUp(Index(key)); }

    void FeedPointer(Vec2 position);
    void FeedButton(MouseButton button, bool down);
    void FeedKey(Key key, bool down);
    void FeedWheel(Vec2 notches);
    // The world calls this first in every frame.
    void BeginFrame();

private:
    static constexpr std::size_t kKeyCount = 256;
    static constexpr std::size_t kSwitchCount = kKeyCount + 3;

    struct Change {
        enum class Kind { Pointer, Wheel, Down, Up } kind;
        Vec2 value{0};
        std::size_t index = 0;
    };

    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    static std::size_t Index(MouseButton button) { return kKeyCount + static_cast<std::size_t>(button); }
    bool WentDown(std::size_t index) const { return changed[index] && held[index]; }
    bool WentUp(std::size_t index) const { return changed[index] && !held[index]; }

    std::vector<Change> pending;
    Vec2 pointer{-1};
    Vec2 wheel{0};
    std::bitset<kSwitchCount> held;
    std::bitset<kSwitchCount> changed;
};
