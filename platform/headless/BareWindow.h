#pragma once

#include <string>

#include "engine/core/Math.h"
#include "platform/Sdl.h"
#include "platform/window/VideoSystem.h"

// The least that a game of this kind draws: an SDL window with a backdrop and 300 moving sprites from one
// texture, through SDL's own renderer. The game's cost is measured beside it, offscreen in one process or in
// real windows side by side.
class BareWindow {
public:
    static constexpr int kSprites = 300;

    // Throws when the window or an image cannot be had. The sprites are squares from the top left of their
    // image.
    BareWindow(glm::ivec2 size, const std::string& backdropPath, const std::string& spritesPath,
               VideoSystem::Output output = VideoSystem::Output::Offscreen);
    ~BareWindow();

    void Frame(int frame);
    // How many screens' worth of pixels that frame draws: the backdrop, and the sprites as far as they are in
    // the window.
    double ScreensCovered(int frame) const;

private:
    VideoSystem video;
    glm::ivec2 size;
    Sdl::Owned<SDL_Window> window;
    Sdl::Owned<SDL_Renderer> renderer;
    Sdl::Owned<SDL_Texture> backdrop;
    Sdl::Owned<SDL_Texture> sprites;
};
