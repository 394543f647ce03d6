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

// Takes what an SDL function has made, or fails when that is null.
template <class T>
Owned<T> Own(T* made, std::string_view action) {
    if (!made) Fail(action);
    return Owned<T>(made);
}

}  // namespace Sdl
