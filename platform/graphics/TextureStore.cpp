/*
 * Moves pixels from files and from memory into the textures of one renderer, and frees decoded
 * copies once they are uploaded. The constructor fills the atlas, BeginPicture adds new glyphs to
 * it, and Get loads other textures when they are first asked for. `picture` counts the calls of
 * BeginPicture and serves as the clock by which Get tells stale textures, so BeginPicture has to
 * come before the lookups of each picture.
 */
#include "platform/graphics/TextureStore.h"

#include <SDL.h>
#include <SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/graphics/DesktopGraphics.h"

namespace {

// Names the order of bytes in memory, red first on any machine, so arrays of SDL_Color can be
// uploaded as they are.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;
constexpr int kBytesPerPixel = 4;

Sdl::Owned<SDL_Surface> Decode(const std::string& path) {
    Sdl::Owned<SDL_Surface> picture = Sdl::Own(IMG_Load(path.c_str()), "read " + path);
    if (picture->format->format == kFormat) return picture;
    return Sdl::Own(SDL_ConvertSurfaceFormat(picture.get(), kFormat, 0), "convert " + path);
}

}  // namespace

void ReturnPixelPages() {
#ifdef __GLIBC__
    // Can return only what is already freed, so callers let go of their pixels first.
    malloc_trim(0);
#endif
}

TextureStore::TextureStore(SDL_Renderer& renderer, DesktopGraphics& graphics)
    : renderer(renderer), graphics(graphics) {
    LoadAtlas();
    // Whatever the cache holds went into an earlier renderer's atlas.
    graphics.Glyphs().Clear();
}

void TextureStore::BeginPicture() {
    ++picture;
    std::vector<SDL_Color> pixels;
    for (const auto& [position, bitmap] : graphics.Glyphs().TakeUploads()) {
        pixels.clear();
        // White with the coverage as alpha, so that the vertex colour alone decides the colour of
        // the text. A glyph of 12 x 20 gives 240 colours and a pitch of 48 bytes.
        for (const std::uint8_t coverage : bitmap.coverage) pixels.push_back({255, 255, 255, coverage});
        const SDL_Rect area{position.x, position.y, bitmap.size.x, bitmap.size.y};
        SDL_UpdateTexture(atlas.get(), &area, pixels.data(), area.w * kBytesPerPixel);
    }
}

SDL_Texture& TextureStore::Get(TextureId id) {
    if (id == SpriteIndex::kAtlas) return *atlas;
    if (!others.contains(id)) {
        // Runs before the load, so that the old pixels make room for the new. In picture 10 a
        // texture last used in 8 goes, while one used in 9 stays, as this picture may still ask
        // for it. Without a load nothing is dropped.
        std::erase_if(others, [this](const auto& other) { return other.second.lastPicture + 1 < picture; });
        others.emplace(id, Entry{Load(id)});
        ReturnPixelPages();
    }
    Entry& entry = others.at(id);
    entry.lastPicture = picture;
    return *entry.texture;
}

Sdl::Owned<SDL_Texture> TextureStore::Create(glm::ivec2 size) {
    Sdl::Owned<SDL_Texture> texture = Sdl::Own(
        SDL_CreateTexture(&renderer, kFormat, SDL_TEXTUREACCESS_STATIC, size.x, size.y), "make a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

Sdl::Owned<SDL_Texture> TextureStore::Load(TextureId id) {
    const auto upload = [this](glm::ivec2 size, const void* pixels, int pitch) {
        Sdl::Owned<SDL_Texture> texture = Create(size);
        SDL_UpdateTexture(texture.get(), nullptr, pixels, pitch);
        return texture;
    };
    // Textures added at run time are looked for first; any other number is taken for a backdrop
    // and read from its file.
    if (const DesktopGraphics::Pixels* added = graphics.AddedTexture(id))
        return upload(added->size, added->rgba.data(), added->size.x * kBytesPerPixel);
    const Sdl::Owned<SDL_Surface> backdrop = Decode(graphics.Sprites().BackdropFile(id));
    return upload({backdrop->w, backdrop->h}, backdrop->pixels, backdrop->pitch);
}

void TextureStore::LoadAtlas() {
    const SpriteIndex& sprites = graphics.Sprites();
    atlas = Create(sprites.AtlasSize());
    // The height of each decoded band decides where the next one starts, and the loop ends at the
    // glyph strip. With 1536 rows of sprites in bands of 512, `top` is 0, 512 and 1024, and three
    // files are read.
    for (int band = 0, top = 0; top < sprites.GlyphStripTop(); ++band) {
        const Sdl::Owned<SDL_Surface> rows = Decode(sprites.BandFile(band));
        const SDL_Rect area{0, top, rows->w, rows->h};
        SDL_UpdateTexture(atlas.get(), &area, rows->pixels, rows->pitch);
        top += rows->h;
    }
    ReturnPixelPages();
}
