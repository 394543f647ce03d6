/*
 * Opens the desktop window and drives a world inside it. Each turn of the loop passes SDL's
 * waiting events to Input, steps the world into a draw list, renders that list into the viewport
 * and sleeps until the next frame is due. Drawing and pointer mapping both go through Viewport and
 * Density, so a click lands on what is drawn beneath it; change the two together.
 */
#include "platform/window/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <thread>

#include "platform/graphics/DesktopGraphics.h"
#include "platform/window/KeyMap.h"

namespace {

using Clock = std::chrono::steady_clock;

// Of the display's free area; the rest is left for the title bar.
constexpr float kLargestShare = 0.92f;
constexpr int kSmallestSide = 160;
// In a lower viewport the art is shrunk so far that the texture filter skips pixels, and edges turn jagged.
// The world is then drawn at twice the size and scaled down.
constexpr float kLowestPlainHeight = 900;
constexpr float kUsualDpi = 96;
// A signal does not wake SDL, so even a minimised window looks up now and then.
constexpr int kMinimisedWaitMs = 250;

// Finds the largest scale at which the asked size fits the free area. The default 9 by 16 on a
// free area of 1920 by 1040 gives 213.3 and 65; the smaller, 65, times 0.92 makes a window of 538
// by 957. With fitsDisplay off, a size that already fits is returned unchanged.
glm::ivec2 FittedSize(const WindowOptions& options) {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) Sdl::Fail("measure the display");
    const Vec2 room = Vec2(display.w, display.h) / Vec2(options.size);
    const float largest = std::min(room.x, room.y);
    if (!options.fitsDisplay && largest >= 1) return options.size;
    return glm::round(Vec2(options.size) * largest * kLargestShare);
}

Sdl::Owned<SDL_Window> Open(const WindowOptions& options, const SpriteIndex& sprites) {
    const glm::ivec2 size = FittedSize(options);
    Sdl::Owned<SDL_Window> window = Sdl::Own(
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                         size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
        "open a window");
    SDL_SetWindowMinimumSize(window.get(), kSmallestSide, kSmallestSide);
    // An icon that cannot be loaded is skipped, and the window opens without it.
    if (const Sdl::Owned<SDL_Surface> icon{IMG_Load(sprites.IconFile().c_str())})
        SDL_SetWindowIcon(window.get(), icon.get());
    return window;
}

float DisplayDpi() {
    float dpi = 0;
    return SDL_GetDisplayDPI(0, nullptr, nullptr, &dpi) == 0 && dpi > 0 ? dpi : kUsualDpi;
}

}  // namespace

// Members are built in the order the class declares them: SDL's video first, then the window, then
// the renderer that draws in it. They are destroyed in reverse, so keep that order.
Window::Window(const WindowOptions& options, DesktopGraphics& graphics)
    : window(Open(options, graphics.Sprites())),
      renderer(*window, graphics, true),
      aspect(static_cast<float>(options.size.x) / options.size.y),
      dpi(DisplayDpi()) {
    // The window was created hidden and appears only now that its renderer exists.
    SDL_ShowWindow(window.get());
}

// When oversampled, size and dpi double together, so lengths derived from the dpi keep their size
// on the display. A 450 by 800 viewport is reported as 900 by 1600.
Screen Window::GetScreen() const {
    return {.size = Viewport().Size() * Density(), .dpi = dpi * Density()};
}

// What fills the whole window is laid out in pixels, as the editor's panels are.
bool Window::IsOversampled() const {
    return aspect != 0 && Viewport().Size().y < kLowestPlainHeight;
}

// Takes the largest centred part with the wanted shape. For an output of 1920 by 1080 and an
// aspect of 0.5625 the candidates are 608 wide and 3413 high; clamping the height leaves 608 by
// 1080, with its left edge at 656. The floor of 1 keeps an empty output from giving an empty
// viewport.
Rect Window::Viewport() const {
    const Vec2 output = glm::max(renderer.OutputSize(), 1);
    if (aspect == 0) return {{}, output};
    const Vec2 size = glm::clamp(glm::round(Vec2(output.y * aspect, output.x / aspect)), Vec2(1), output);
    const Vec2 corner = glm::floor((output - size) * 0.5f);
    return {corner, corner + size};
}

// Window coordinates can be coarser than pixels on a dense display, hence the scaling; the half
// aims at the middle of a unit. Y is flipped to count upwards from the viewport's bottom.
Vec2 Window::ToScreen(int windowX, int windowY) const {
    glm::ivec2 windowSize;
    SDL_GetWindowSize(window.get(), &windowSize.x, &windowSize.y);
    const Vec2 pixel = (Vec2(windowX, windowY) + 0.5f) * Vec2(renderer.OutputSize()) / Vec2(windowSize);
    const Rect viewport = Viewport();
    return Vec2(pixel.x - viewport.min.x, viewport.max.y - pixel.y) * Density();
}

void Window::Run(World& world) {
    Clock::time_point lastFrame = Clock::now(), nextFrame = lastFrame;
    while (!closed && !world.IsQuitRequested()) {
        // With a null event SDL only waits and leaves the event queued, so the poll below still
        // receives it.
        if (minimised) SDL_WaitEventTimeout(nullptr, kMinimisedWaitMs);
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, world);
        if (minimised) continue;

        const Clock::time_point now = Clock::now();
        const Rect viewport = Viewport();
        world.SetScreen(GetScreen());
        world.Step(std::chrono::duration<float>(now - lastFrame).count(), &picture);
        if (IsOversampled())
            renderer.RenderHalved(world, picture, viewport);
        else
            renderer.Render(world, picture, viewport);
        renderer.Present();

        lastFrame = now;
        const auto period = Clock::duration(std::chrono::seconds(1)) / std::max(world.targetFrameRate, 1);
        // After a late frame the schedule restarts from now, so lost time is not followed by a
        // burst of frames without sleep.
        nextFrame = std::max(nextFrame + period, now);
        std::this_thread::sleep_until(nextFrame);
    }
    if (!world.IsQuitRequested()) world.SetPaused(true);
    world.Quit();
}

void Window::Handle(const SDL_Event& event, World& world) {
    Input& input = Input::Get();
    switch (event.type) {
        case SDL_QUIT: closed = true; break;
        case SDL_WINDOWEVENT:
            // Reads the window's current flags instead of the kind of event, so a hidden window
            // counts as minimised too.
            SetMinimised(SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN),
                         world);
            break;
        case SDL_MOUSEMOTION: input.FeedPointer(ToScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The position goes in before the button, so a press counts where it happened even if
            // no motion came first.
            input.FeedPointer(ToScreen(event.button.x, event.button.y));
            if (const auto button = ToMouseButton(event.button.button))
                input.FeedButton(*button, event.button.state == SDL_PRESSED);
            break;
        case SDL_MOUSEWHEEL: input.FeedWheel({-event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats are dropped, so a held key is one press.
            if (const auto key = ToKey(event.key.keysym.sym); key && !event.key.repeat)
                input.FeedKey(*key, event.key.state == SDL_PRESSED);
            break;
        case SDL_TEXTINPUT: onText(event.text.text); break;
    }
}

void Window::SetMinimised(bool value, World& world) {
    if (minimised == value) return;
    minimised = value;
    world.SetPaused(value);
    onMinimised(value);
}
