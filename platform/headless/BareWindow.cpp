/*
 * Draws a fixed load of one backdrop and many small sprites, as a measure to set beside the game.
 * Frame draws it and ScreensCovered works out its area; both take positions from SpriteTo, which
 * depends only on its arguments, so the same frame number gives the same rectangles in both.
 */
#include "platform/headless/BareWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

namespace {

constexpr int kSpriteSize = 64;
// Within the first 4096 x 256 pixels of the sprites' image.
constexpr int kSpritesPerRow = 64;
constexpr int kSpriteRows = 4;

// There are 64 x 4 = 256 cells for 300 sprites, so the rows wrap round. Sprite 130 comes from
// (128, 128), and sprite 260 from (256, 0), the same cell as sprite 4.
SDL_Rect SpriteFrom(int sprite) {
    return {sprite % kSpritesPerRow * kSpriteSize, sprite / kSpritesPerRow % kSpriteRows * kSpriteSize,
            kSpriteSize, kSpriteSize};
}

// Each sprite goes round its own loop.
SDL_Rect SpriteTo(glm::ivec2 size, int sprite, int frame) {
    // The top left corner swings between 0.05 and 0.95 of the window, so a sprite can hang over an
    // edge: in a window 720 high it gets down to 684, where 28 of its 64 rows are cut off.
    const float phase = 0.05f * static_cast<float>(frame) + static_cast<float>(sprite);
    return {static_cast<int>((0.5f + 0.45f * std::sin(phase)) * static_cast<float>(size.x)),
            static_cast<int>((0.5f + 0.45f * std::cos(0.7f * phase)) * static_cast<float>(size.y)),
            kSpriteSize, kSpriteSize};
}

}  // namespace

// `video` is declared first, so it is built before the window and outlives it and all that is
// drawn with. The renderer is not asked to wait for the display, which would hide the cost of a
// frame.
BareWindow::BareWindow(glm::ivec2 size, const std::string& backdropPath, const std::string& spritesPath,
                       VideoSystem::Output output)
    : video(output),
      size(size),
      window(Sdl::Own(SDL_CreateWindow("", 0, 0, size.x, size.y, 0), "open a bare window")),
      renderer(Sdl::Own(SDL_CreateRenderer(window.get(), -1, 0), "start drawing")),
      backdrop(Sdl::Own(IMG_LoadTexture(renderer.get(), backdropPath.c_str()), "read " + backdropPath)),
      sprites(Sdl::Own(IMG_LoadTexture(renderer.get(), spritesPath.c_str()), "read " + spritesPath)) {}

BareWindow::~BareWindow() = default;

void BareWindow::Frame(int frame) {
    SDL_RenderClear(renderer.get());
    SDL_RenderCopy(renderer.get(), backdrop.get(), nullptr, nullptr);
    for (int sprite = 0; sprite < kSprites; ++sprite) {
        const SDL_Rect from = SpriteFrom(sprite);
        const SDL_Rect to = SpriteTo(size, sprite, frame);
        SDL_RenderCopy(renderer.get(), sprites.get(), &from, &to);
    }
    SDL_RenderPresent(renderer.get());
    Sdl::FinishDrawing();
}

double BareWindow::ScreensCovered(int frame) const {
    const SDL_Rect window{0, 0, size.x, size.y};
    double area = static_cast<double>(size.x) * size.y;
    for (int sprite = 0; sprite < kSprites; ++sprite) {
        const SDL_Rect to = SpriteTo(size, sprite, frame);
        SDL_Rect seen;
        // Overlapping sprites count each time, since each is drawn in full. In 1280 x 720, 300
        // sprites wholly inside add 1,228,800 pixels to 921,600, which makes about 2.33 screens.
        if (SDL_IntersectRect(&to, &window, &seen)) area += static_cast<double>(seen.w) * seen.h;
    }
    return area / (static_cast<double>(size.x) * size.y);
}
