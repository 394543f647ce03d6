#pragma once

#include <cstdint>
#include <map>

#include "engine/services/Graphics.h"
#include "platform/Sdl.h"

class DesktopGraphics;

// Pixels that have gone to the driver and been freed: gives their pages back to the system. The allocator
// keeps pages that it was given back unless asked, and a picture's pixels take many.
void ReturnPixelPages();

// The textures of one renderer. The atlas is loaded at once and the others at first use; backdrops are large,
// so those that are no longer shown make way when another is needed.
class TextureStore {
public:
    TextureStore(SDL_Renderer& renderer, DesktopGraphics& graphics);

    // Call before each picture: brings the atlas up to date with the glyph cache.
    void BeginPicture();
    SDL_Texture& Get(TextureId id);

private:
    struct Entry {
        Sdl::Owned<SDL_Texture> texture;
        std::uint64_t lastPicture = 0;
    };

    Sdl::Owned<SDL_Texture> Create(glm::ivec2 size);
    Sdl::Owned<SDL_Texture> Load(TextureId id);
    void LoadAtlas();

    SDL_Renderer& renderer;
    DesktopGraphics& graphics;
    Sdl::Owned<SDL_Texture> atlas;
    std::map<TextureId, Entry> others;
    std::uint64_t picture = 0;
};
