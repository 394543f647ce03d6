/*
 * Turns a filled DrawList into SDL draw calls, and on request into an image file. A picture goes
 * through glyph upload, the sorting by StillLayer and a clear; then its still part is either drawn
 * and read back into `layer` or copied from it, and its moving part is drawn on top. The viewport
 * that Clear sets holds for the draws that follow. RenderHalved sends the same path into an
 * offscreen sheet first and then shrinks that into the viewport.
 */
#include "platform/graphics/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/World.h"
#include "platform/graphics/DesktopGraphics.h"

namespace {

// Good enough for contact sheets and screenshots in documents, at a fraction of a PNG's size.
constexpr int kJpegQuality = 85;
// What the screen is read back in without a conversion.
constexpr Uint32 kLayerFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr int kLayerBytesPerPixel = 4;

// The graphics driver never frees some of what it allocates as it starts and first draws; that is no leak of
// ours.
#ifdef __SANITIZE_ADDRESS__
using DriverScope = __lsan::ScopedDisabler;
#else
struct DriverScope {};
#endif

SDL_Rect ToPixels(const Rect& rect) {
    const glm::ivec2 low = glm::round(rect.min), high = glm::round(rect.max);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Uint8 ToByte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

Sdl::Owned<SDL_Renderer> Start(SDL_Window& window, bool waitsForDisplay) {
    [[maybe_unused]] const DriverScope driver;
    return Sdl::Own(SDL_CreateRenderer(&window, -1, waitsForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0),
                    "start drawing");
}

}  // namespace

// Members are built in the order of their declaration, so `renderer` exists by the time `textures`
// loads the atlas through it. On destruction the textures go first and the renderer after them.
Renderer::Renderer(SDL_Window& window, DesktopGraphics& graphics, bool waitsForDisplay)
    : graphics(graphics), renderer(Start(window, waitsForDisplay)), textures(*renderer, graphics) {}

// While a render target is set, SDL answers with the size of that target, not the window's. Clear
// relies on this when it looks for bars.
glm::ivec2 Renderer::OutputSize() const {
    glm::ivec2 size{0};
    SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
    return size;
}

void Renderer::Render(World& world, DrawList& picture, const Rect& viewport) {
    // Emptying the cache lets new glyphs take the places of old ones, so a triangle could look
    // unchanged while the texels under it differ. Hence the layer is forgotten too. The redraw has
    // to come before BeginPicture, which uploads the glyphs that the cache has waiting.
    if (graphics.Glyphs().HasOverflowed()) {
        graphics.Glyphs().Clear();
        still.Forget();
        world.Draw(picture);
    }
    textures.BeginPicture();
    const SDL_Rect area = ToPixels(viewport);
    // The plan belongs to `still` and its indices point into the vertices of `picture`, so neither
    // may change until both parts are submitted.
    const StillLayer::Plan& plan = still.Sort(picture, {area.w, area.h}, {area.x, area.y});
    Clear(viewport, picture.background);
    // After a remake the still part is already on the target, so the layer is not copied back in
    // this picture. KeepLayer has to run before the moving part is submitted, or moving triangles
    // would be frozen into the layer.
    if (plan.remakesLayer) {
        Submit(picture, plan.still);
        KeepLayer({area.w, area.h});
    } else if (plan.showsLayer) {
        SDL_RenderCopy(renderer.get(), layer.get(), nullptr, nullptr);
    }
    Submit(picture, plan.moving);
    [[maybe_unused]] const DriverScope driver;
    // SDL queues draw calls. Flushing here makes the driver do its work while `driver` is still in
    // scope.
    SDL_RenderFlush(renderer.get());
}

void Renderer::KeepLayer(glm::ivec2 size) {
    if (size != layerSize) {
        layer = Sdl::Own(
            SDL_CreateTexture(renderer.get(), kLayerFormat, SDL_TEXTUREACCESS_STATIC, size.x, size.y),
            "make a texture");
        // Shown pixel for pixel, over nothing.
        SDL_SetTextureBlendMode(layer.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(layer.get(), SDL_ScaleModeNearest);
        layerSize = size;
    }
    // Held only while they are copied: the texture keeps its own, and they go back to the system after.
    const int pitch = size.x * kLayerBytesPerPixel;
    // Left uninitialised, since the read below fills it. A layer of 1920 x 1080 has a pitch of
    // 7680 and takes 8,294,400 bytes.
    auto pixels = std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(pitch) *
                                                                 static_cast<std::size_t>(size.y));
    const bool isKept =
        SDL_RenderReadPixels(renderer.get(), nullptr, kLayerFormat, pixels.get(), pitch) == 0 &&
        SDL_UpdateTexture(layer.get(), nullptr, pixels.get(), pitch) == 0;
    // Freed before the pages are returned, as only freed memory can go back, and before a failure
    // is reported.
    pixels.reset();
    ReturnPixelPages();
    if (!isKept) Sdl::Fail("keep the still layer");
}

void Renderer::RenderHalved(World& world, DrawList& picture, const Rect& viewport) {
    if (const glm::ivec2 size = viewport.Size() * 2.0f; size != sheetSize) {
        sheet = Sdl::Own(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                           size.x, size.y),
                         "make a texture");
        // At exactly half size each pixel's middle falls on the corner that four texels share, so
        // linear filtering takes their even mean. A viewport of 960 x 540 gets a sheet of 1920 x
        // 1080.
        SDL_SetTextureScaleMode(sheet.get(), SDL_ScaleModeLinear);
        sheetSize = size;
    }
    SDL_SetRenderTarget(renderer.get(), sheet.get());
    Render(world, picture, {{}, sheetSize});
    // The window has to be the target again before Clear, which would otherwise measure the sheet
    // and miss the bars.
    SDL_SetRenderTarget(renderer.get(), nullptr);
    Clear(viewport, picture.background);
    SDL_RenderCopy(renderer.get(), sheet.get(), nullptr, nullptr);
}

void Renderer::Clear(const Rect& viewport, Color background) {
    const SDL_Rect area = ToPixels(viewport);
    SDL_RenderSetViewport(renderer.get(), &area);
    // The clip of the last batch drawn would otherwise cut off the fill below and the copy of a
    // layer or sheet that follows.
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    // A viewport of 1920 x 1080 in an output of 1920 x 1200 has bars: everything is cleared to
    // black, then the viewport alone is filled with the background.
    const bool hasBars = glm::ivec2(area.w, area.h) != OutputSize();
    if (hasBars) {
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer.get());
    }
    SDL_SetRenderDrawColor(renderer.get(), ToByte(background.r), ToByte(background.g), ToByte(background.b),
                           SDL_ALPHA_OPAQUE);
    // Clearing is cheaper than filling, but takes no notice of the viewport.
    if (hasBars)
        SDL_RenderFillRect(renderer.get(), nullptr);
    else
        SDL_RenderClear(renderer.get());
}

void Renderer::Submit(const DrawList& picture, const StillLayer::Part& part) {
    for (const DrawList::Batch& batch : part.batches) {
        const SDL_Rect clip = ToPixels(batch.clip);
        // Skipped before the texture is asked for, so that a batch that shows nothing does not
        // cause a texture to be loaded.
        if (SDL_RectEmpty(&clip) || batch.indexCount == 0) continue;
        SDL_RenderSetClipRect(renderer.get(), &clip);

        SDL_Texture& texture = textures.Get(batch.texture);
        SDL_SetTextureBlendMode(&texture,
                                batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        const DrawList::Vertex& first = picture.vertices.front();
        constexpr int kStride = sizeof(DrawList::Vertex);
        // Positions, colours and texture coordinates lie interleaved in one array, so each pointer
        // starts in the first vertex and steps by a whole one. The colour is read as four bytes
        // from `r` on. Indices count from the picture's first vertex, which is why every batch
        // passes the full vertex count.
        SDL_RenderGeometryRaw(renderer.get(), &texture, &first.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.r), kStride, &first.uv.x, kStride,
                              static_cast<int>(picture.vertices.size()), &part.indices[batch.firstIndex],
                              batch.indexCount, sizeof(int));
    }
}

// What the back buffer holds afterwards is undefined, so the next picture has to be drawn from its
// clear onwards.
void Renderer::Present() {
    SDL_RenderPresent(renderer.get());
}

void Renderer::Save(const std::string& path) {
    const glm::ivec2 size = OutputSize();
    const Sdl::Owned<SDL_Surface> shot = Sdl::Own(
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 0, SDL_PIXELFORMAT_RGB24), "take a screenshot");
    // Takes the surface's own pitch, because SDL may pad rows: five RGB24 pixels are 15 bytes in a
    // row of 16.
    if (SDL_RenderReadPixels(renderer.get(), nullptr, shot->format->format, shot->pixels, shot->pitch) != 0)
        Sdl::Fail("take a screenshot");
    const bool isJpeg = path.ends_with(".jpg") || path.ends_with(".jpeg");
    if ((isJpeg ? IMG_SaveJPG(shot.get(), path.c_str(), kJpegQuality)
                : IMG_SavePNG(shot.get(), path.c_str())) != 0)
        Sdl::Fail("write " + path);
}
