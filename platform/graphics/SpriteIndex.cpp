/*
 * Reads the text index once, in the constructor, and turns its pixel figures into world units and
 * texture coordinates, which Find then looks up by name. Sprites in the atlas get a part of
 * texture 0; a backdrop gets a whole texture, whose number leads back to its file through
 * `backdrops`.
 */
#include "platform/graphics/SpriteIndex.h"

#include <fmt/core.h>

#include <fstream>
#include <stdexcept>

namespace {

// A filtered pixel takes in the texels around the point it samples, up to one away.
constexpr int kFilterReach = 1;

}  // namespace

SpriteIndex::SpriteIndex(const std::string& assetFolder) : folder(assetFolder + "/Sprites") {
    const std::string path = folder + "/index.txt";
    std::ifstream file(path);
    int pixelsPerUnit = 0;
    // A file that did not open fails at the first read and ends up here too. The scale must be
    // positive because sizes are divided by it.
    if (!(file >> atlasSize.x >> atlasSize.y >> pixelsPerUnit) || pixelsPerUnit <= 0)
        throw std::runtime_error("cannot read the sprite index " + path);
    // Has to precede the loop, as AtlasRegion divides by the full height. With 1536 rows of
    // sprites the atlas is 2048 high, and row 1024 lies at 0.5.
    atlasSize.y += kGlyphStripHeight;

    for (std::string name, kind; file >> name;) {
        auto& [key, sprite] = *sprites.try_emplace(name).first;
        glm::ivec2 topLeft, size, opaqueTopLeft, opaqueSize;
        Sprite::Border& border = sprite.border;
        if (!(file >> kind >> topLeft.x >> topLeft.y >> size.x >> size.y >> border.left >> border.top >>
              border.right >> border.bottom >> opaqueTopLeft.x >> opaqueTopLeft.y >> opaqueSize.x >>
              opaqueSize.y))
            throw std::runtime_error(fmt::format("the sprite index {} is damaged at {}", path, name));

        sprite.name = key;
        sprite.size = Vec2(size) / static_cast<float>(pixelsPerUnit);
        // The opaque part is turned to count from the bottom and drawn in by a texel on every
        // side, so it must be over two texels wide and high. In a sprite 64 high, a part of 40 x
        // 30 at (4, 10) has its lower left at (4, 24) and becomes (5, 25) to (43, 53), before the
        // division into units.
        if (glm::all(glm::greaterThan(opaqueSize, glm::ivec2(2 * kFilterReach)))) {
            const glm::ivec2 lowerLeft{opaqueTopLeft.x, size.y - opaqueTopLeft.y - opaqueSize.y};
            sprite.opaque = {Vec2(lowerLeft + kFilterReach) / static_cast<float>(pixelsPerUnit),
                             Vec2(lowerLeft + opaqueSize - kFilterReach) / static_cast<float>(pixelsPerUnit)};
        }
        if (kind == "backdrop") {
            backdrops.push_back(name);
            // Counted after the push, so the first backdrop is texture 1 and the atlas keeps 0.
            sprite.region = {BackdropCount(), {{0, 0}, {1, 1}}};
        } else {
            sprite.region = AtlasRegion(topLeft, size);
        }
    }
}

// The pointer stays good as long as the index lives: map entries do not move, and none is removed.
const Sprite* SpriteIndex::Find(std::string_view name) const {
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : &found->second;
}

TextureRegion SpriteIndex::AtlasRegion(Vec2 topLeft, Vec2 size) const {
    return {kAtlas, {topLeft / Vec2(atlasSize), (topLeft + size) / Vec2(atlasSize)}};
}

std::string SpriteIndex::BandFile(int band) const {
    return fmt::format("{}/atlas-{}.png", folder, band);
}

std::string SpriteIndex::BackdropFile(TextureId texture) const {
    // Undoes the numbering from 1; `at` throws for a number that no backdrop has.
    return fmt::format("{}/{}.png", folder, backdrops.at(texture - 1));
}
