#include "platform/graphics/Font.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <mutex>
#include <stdexcept>

#include "platform/Sdl.h"

namespace {

// SDL_ttf measures in whole pixels; at this size they are the font's own design units.
constexpr int kMeasuringSize = 1000;

// All faces share one FreeType library, in which only one thread at a time may open or close a face. Worlds
// on other threads (the level maker's, the trials') also share SDL's cache of pixel formats, which every
// rendered glyph takes and gives back, so rendering takes the lock as well. A glyph is rendered once.
std::mutex libraryMutex;

struct Extents {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
};

Extents ExtentsOf(TTF_Font* font, char32_t character) {
    Extents e;
    TTF_GlyphMetrics32(font, character, &e.minX, &e.maxX, &e.minY, &e.maxY, &e.advance);
    return e;
}

// The font keeps its kerning where only shaping finds it. The bars keep overhangs out of the width.
int ShapedWidth(TTF_Font* font, char32_t first, char32_t second = 0) {
    const Uint16 text[] = {'|', static_cast<Uint16>(first), static_cast<Uint16>(second ? second : '|'),
                           static_cast<Uint16>(second ? '|' : 0), 0};
    int width = 0;
    TTF_SizeUNICODE(font, text, &width, nullptr);
    return width;
}

// Adds ink to the bitmap, whose last row and column stay blank.
void Cover(GlyphBitmap& bitmap, const SDL_Surface& ink, int offset) {
    constexpr int kAlphaShift = 24;
    for (int y = 0; y < std::min(ink.h, bitmap.size.y - offset - 1); ++y) {
        const auto* row = static_cast<const Uint32*>(ink.pixels) + y * ink.pitch / sizeof(Uint32);
        for (int x = 0; x < std::min(ink.w, bitmap.size.x - offset - 1); ++x) {
            std::uint8_t& coverage = bitmap.coverage[(y + offset) * bitmap.size.x + x + offset];
            coverage = std::min<Uint32>(coverage + (row[x] >> kAlphaShift), SDL_ALPHA_OPAQUE);
        }
    }
}

// Keeps the ink and one blank pixel around it, which `bitmap` must have.
GlyphBitmap Cropped(const GlyphBitmap& bitmap) {
    glm::ivec2 low = bitmap.size, high{-1};
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            if (bitmap.coverage[y * bitmap.size.x + x] == 0) continue;
            low = glm::min(low, glm::ivec2(x - 1, y - 1));
            high = glm::max(high, glm::ivec2(x + 1, y + 1));
        }
    }
    if (high.x < 0) return {};

    GlyphBitmap cropped{high - low + 1, bitmap.topLeft + glm::ivec2(low.x, -low.y)};
    for (int y = low.y; y <= high.y; ++y) {
        const auto row = bitmap.coverage.begin() + y * bitmap.size.x + low.x;
        cropped.coverage.insert(cropped.coverage.end(), row, row + cropped.size.x);
    }
    return cropped;
}

}  // namespace

class Font::Face {
public:
    explicit Face(const std::string& path) {
        const std::lock_guard lock(libraryMutex);
        if (TTF_Init() != 0) Sdl::Fail("start the font library");
        font = TTF_OpenFont(path.c_str(), kMeasuringSize);
        if (!font) Sdl::Fail("read the font " + path);
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    Face(const Face&) = delete;
    ~Face() {
        const std::lock_guard lock(libraryMutex);
        TTF_CloseFont(font);
        TTF_Quit();
    }

    Sdl::Owned<SDL_Surface> Render(char32_t character) const {
        return Sdl::Owned<SDL_Surface>(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    }

    TTF_Font* font = nullptr;
};

Font::Font(std::string path) : path(std::move(path)) {
    if (!std::filesystem::is_regular_file(this->path))
        throw std::runtime_error("cannot find the font " + this->path);
}

Font::~Font() = default;

Font::Face& Font::Opened(std::unique_ptr<Face>& face) {
    if (!face) face = std::make_unique<Face>(path);
    return *face;
}

Graphics::FontMetrics Font::Metrics() {
    if (metrics.lineHeight == 0) {
        TTF_Font* font = Opened(measuring).font;
        metrics = {.capHeight = static_cast<float>(ExtentsOf(font, 'H').maxY) / kMeasuringSize,
                   .lineHeight = static_cast<float>(TTF_FontLineSkip(font)) / kMeasuringSize};
    }
    return metrics;
}

float Font::Advance(char32_t character, char32_t next) {
    const std::uint64_t pair = std::uint64_t{character} << 32 | next;
    if (const auto known = advances.find(pair); known != advances.end()) return known->second;

    TTF_Font* font = Opened(measuring).font;
    // An f would be shaped into a ligature, which is not how it is drawn.
    const bool kerns = next != 0 && character != 'f' && std::max(character, next) <= SDL_MAX_UINT16;
    const int advance = kerns ? ShapedWidth(font, character, next) - ShapedWidth(font, next)
                              : ExtentsOf(font, character).advance;
    return advances[pair] = static_cast<float>(advance) / kMeasuringSize;
}

GlyphBitmap Font::Rasterise(char32_t character, int fontPixels, int outlinePixels) {
    const Face& face = Opened(drawing);
    const std::lock_guard lock(libraryMutex);
    TTF_SetFontOutline(face.font, 0);
    TTF_SetFontSize(face.font, std::max(fontPixels, 1));
    const Sdl::Owned<SDL_Surface> fill = face.Render(character);
    if (!fill) return {};

    // SDL_ttf draws a whole line box, widened where the ink reaches left of the pen or above the ascent.
    const Extents extents = ExtentsOf(face.font, character);
    const int margin = outlinePixels + 1;
    GlyphBitmap bitmap{.size = glm::ivec2(fill->w, fill->h) + 2 * margin,
                       .topLeft = {std::min(extents.minX, 0) - margin,
                                   std::max(TTF_FontAscent(face.font), extents.maxY) + margin}};
    bitmap.coverage.resize(bitmap.size.x * bitmap.size.y);
    Cover(bitmap, *fill, margin);

    if (outlinePixels > 0) {
        TTF_SetFontOutline(face.font, outlinePixels);
        if (const Sdl::Owned<SDL_Surface> stroke = face.Render(character)) Cover(bitmap, *stroke, 1);
    }
    return Cropped(bitmap);
}
