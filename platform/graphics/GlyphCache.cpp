/*
 * Find rasterises a glyph at its first request; Place then gives it room on a shelf, queues its
 * bitmap for upload and returns its region. When no shelf can take it, the glyph is blank, is
 * cached as such, and `overflowed` stays set until Clear empties the strip.
 */
#include "platform/graphics/GlyphCache.h"

#include <utility>

#include "platform/graphics/SpriteIndex.h"

namespace {

constexpr int kWhiteSize = 4;
constexpr int kShelfStep = 8;
constexpr int kShelfWidth = 512;

}  // namespace

GlyphCache::GlyphCache(const SpriteIndex& sprites, Font& font) : sprites(sprites), font(font) {
    Clear();
}

Glyph GlyphCache::Find(char32_t character, int fontPixels, int outlinePixels) {
    // The character lies above bit 32, the size from bit 16 and the outline below, so an outline
    // must stay under 65536 to keep keys apart.
    const std::uint64_t key = std::uint64_t{character} << 32 | fontPixels << 16 | outlinePixels;
    if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;
    return glyphs[key] = Place(font.Rasterise(character, fontPixels, outlinePixels));
}

void GlyphCache::Clear() {
    glyphs.clear();
    shelves.clear();
    uploads.clear();
    overflowed = false;

    // Placed first, it always comes to lie in the same spot.
    white = Place({.size = glm::ivec2(kWhiteSize),
                   .coverage = std::vector<std::uint8_t>(kWhiteSize * kWhiteSize, 255)})
                .region;
    // Shrunk to its centre, so that filtering samples only white.
    white.uv = Rect::Around(white.uv.Center(), {});
}

std::vector<GlyphCache::Upload> GlyphCache::TakeUploads() {
    return std::exchange(uploads, {});
}

GlyphCache::Shelf* GlyphCache::ShelfFor(glm::ivec2 size) {
    // Rounds up to a multiple of 8, so heights 9 to 16 share shelves of 16.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    if (size.x > kShelfWidth || height > SpriteIndex::kGlyphStripHeight) return nullptr;
    for (Shelf& shelf : shelves)
        if (shelf.height == height && shelf.used + size.x <= kShelfWidth) return &shelf;

    glm::ivec2 corner{0, sprites.GlyphStripTop()};
    // A new shelf goes under the last one, or to the top of the next column when it would pass the
    // bottom of the atlas.
    if (!shelves.empty()) corner = shelves.back().corner + glm::ivec2(0, shelves.back().height);
    if (corner.y + height > sprites.AtlasSize().y) corner = {corner.x + kShelfWidth, sprites.GlyphStripTop()};
    if (corner.x + kShelfWidth > sprites.AtlasSize().x) return nullptr;
    return &shelves.emplace_back(Shelf{corner, height});
}

Glyph GlyphCache::Place(GlyphBitmap bitmap) {
    if (bitmap.coverage.empty()) return {};
    Shelf* shelf = ShelfFor(bitmap.size);
    if (!shelf) {
        overflowed = true;
        return {};
    }
    const glm::ivec2 position = shelf->corner + glm::ivec2(shelf->used, 0);
    shelf->used += bitmap.size.x;

    // Half of the blank edge is left out, so that filtering never reaches a neighbour.
    const Vec2 size = Vec2(bitmap.size) - 1.0f;
    // For a 10 by 12 bitmap with topLeft (-1, 9), size is (9, 11) and the box runs from (-0.5,
    // -2.5) to (8.5, 8.5).
    const Vec2 lowerLeft = Vec2(bitmap.topLeft) + Vec2(0.5f, -0.5f - size.y);
    uploads.push_back({position, std::move(bitmap)});
    return {sprites.AtlasRegion(Vec2(position) + 0.5f, size), {lowerLeft, lowerLeft + size}};
}
