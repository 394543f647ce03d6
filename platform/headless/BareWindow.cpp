#include "platform/headless/BareWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

namespace {

constexpr int kSpriteSize = 64;
// Within the first 4096 x 256 pixels of the sprites' image.
constexpr int kSpritesPerRow = 64;
constexpr int kSpriteRows = 4;

}  // namespace

BareWindow::BareWindow(glm::ivec2 size, const std::string& backdropPath, const std::string& spritesPath)
    : size(size),
      window(Sdl::Own(SDL_CreateWindow("", 0, 0, size.x, size.y, 0), "open a bare window")),
      renderer(Sdl::Own(SDL_CreateRenderer(window.get(), -1, 0), "start drawing")),
      backdrop(Sdl::Own(IMG_LoadTexture(renderer.get(), backdropPath.c_str()), "read " + backdropPath)),
      sprites(Sdl::Own(IMG_LoadTexture(renderer.get(), spritesPath.c_str()), "read " + spritesPath)) {}

BareWindow::~BareWindow() = default;

void BareWindow::Frame(int frame) {
    SDL_RenderClear(renderer.get());
    SDL_RenderCopy(renderer.get(), backdrop.get(), nullptr, nullptr);
    for (int sprite = 0; sprite < kSprites; ++sprite) {
        const SDL_Rect from{sprite % kSpritesPerRow * kSpriteSize,
                            sprite / kSpritesPerRow % kSpriteRows * kSpriteSize, kSpriteSize, kSpriteSize};
        const float phase = 0.05f * static_cast<float>(frame) + static_cast<float>(sprite);
        const SDL_Rect to{
            static_cast<int>((0.5f + 0.45f * std::sin(phase)) * static_cast<float>(size.x)),
            static_cast<int>((0.5f + 0.45f * std::cos(0.7f * phase)) * static_cast<float>(size.y)),
            kSpriteSize, kSpriteSize};
        SDL_RenderCopy(renderer.get(), sprites.get(), &from, &to);
    }
    SDL_RenderPresent(renderer.get());
    Sdl::FinishDrawing();
}
