/*
 * Translates SDL's key codes and mouse button numbers into the engine's own, giving nothing for
 * codes the engine has no name for.
 */
#include "platform/window/KeyMap.h"

#include <SDL.h>

std::optional<Key> ToKey(std::int32_t keycode) {
    switch (keycode) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_PAGEUP: return Key::PageUp;
        case SDLK_PAGEDOWN: return Key::PageDown;
        // Named here because SDL numbers the keypad's Enter far above the ASCII range, so the test
        // below the switch would miss it.
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        case SDLK_LALT:
        case SDLK_RALT: return Key::Alt;
    }
    // Up to Delete, both number their keys as ASCII does.
    if (keycode > 0 && keycode <= SDLK_DELETE) return static_cast<Key>(keycode);
    // SDL's function keys end here, as do letters beyond ASCII: é is 233, above Delete's 127.
    return std::nullopt;
}

std::optional<MouseButton> ToMouseButton(std::uint8_t button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    }
    return std::nullopt;
}
