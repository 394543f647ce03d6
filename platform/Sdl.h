#pragma once

#include <memory>
#include <string_view>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

// Ownership and errors for SDL's plain C objects, without SDL's own headers.
namespace Sdl {

struct Deleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <class T>
using Owned = std::unique_ptr<T, Deleter>;

// Throws "cannot `action`: " and SDL's reason.
[[noreturn]] void Fail(std::string_view action);

// Presenting an offscreen window shows nothing, so the graphics driver need not draw what it was given and
// keeps every command of every frame. Call after presenting such a window: it has the driver draw and let go
// of them, as a swap on a display does.
void FinishDrawing();

// Takes what an SDL function has made, or fails when that is null.
template <class T>
Owned<T> Own(T* made, std::string_view action) {
    if (!made) Fail(action);
    return Owned<T>(made);
}

}  // namespace Sdl
