#pragma once

#include <string>

#include "engine/World.h"
#include "engine/core/Event.h"
#include "engine/draw/DrawList.h"
#include "platform/graphics/Renderer.h"
#include "platform/window/VideoSystem.h"

union SDL_Event;

struct WindowOptions {
    std::string title = "Fizzwick";
    // Reduced, in proportion, when the display is too small for it.
    glm::ivec2 size{9, 16};
    // Takes only the shape from `size`, and is as large as sits well on the display.
    bool fitsDisplay = true;
};

// The desktop window. It shows a world in a part of itself that keeps the shape it was opened with, and feeds
// that world the mouse and the keys.
class Window {
public:
    // Throws when there is no display.
    Window(const WindowOptions& options, DesktopGraphics& graphics);

    // What a world in this window draws on.
    Screen GetScreen() const;
    // Width over height of the world's part; 0 gives it the whole window.
    void SetAspect(float value) { aspect = value; }

    // Steps and shows `world` until it asks to quit, the window is closed or SIGTERM arrives, and then pauses
    // and quits it. While minimised, the world is paused and nothing runs.
    void Run(World& world);

    // UTF-8 text as it is typed, ahead of the frame that sees its keys.
    Event<std::string> onText;
    Event<bool> onMinimised;

private:
    // In pixels from the top left.
    Rect Viewport() const;
    bool IsOversampled() const;
    // The world's pixels to one of the window's.
    float Density() const { return IsOversampled() ? 2 : 1; }
    Vec2 ToScreen(int windowX, int windowY) const;
    void Handle(const SDL_Event& event, World& world);
    void SetMinimised(bool value, World& world);

    VideoSystem video{VideoSystem::Output::Display};
    Sdl::Owned<SDL_Window> window;
    Renderer renderer;
    DrawList picture;
    float aspect;
    float dpi;
    bool minimised = false;
    bool closed = false;
};
