#include "platform/Sdl.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

namespace Sdl {

void Deleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void Deleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void Deleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void Deleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void FinishDrawing() {
    // The renderer that last presented made its context current, if it draws through OpenGL at all.
    if (!SDL_GL_GetCurrentContext()) return;
    using Finish = void (*)();
    if (const auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"))) finish();
}

void Fail(std::string_view action) {
    throw std::runtime_error(fmt::format("cannot {}: {}", action, SDL_GetError()));
}

}  // namespace Sdl
