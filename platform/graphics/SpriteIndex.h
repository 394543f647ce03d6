#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/services/Graphics.h"

// What the build says of the sprites: their sizes, their borders and their places in the atlas. It holds no
// pixels. The atlas is texture 0, with a strip for glyphs under the sprites, and the backdrops follow it.
class SpriteIndex {
public:
    static constexpr TextureId kAtlas = 0;
    static constexpr int kGlyphStripHeight = 512;

    // Throws, naming the file, when the index is missing or damaged.
    explicit SpriteIndex(const std::string& assetFolder);
    SpriteIndex(const SpriteIndex&) = delete;

    const Sprite* Find(std::string_view name) const;
    glm::ivec2 AtlasSize() const { return atlasSize; }
    int GlyphStripTop() const { return atlasSize.y - kGlyphStripHeight; }
    TextureRegion AtlasRegion(Vec2 topLeft, Vec2 size) const;

    // The atlas is stored as bands, from the top down.
    std::string BandFile(int band) const;
    TextureId BackdropCount() const { return static_cast<TextureId>(backdrops.size()); }
    std::string BackdropFile(TextureId texture) const;
    std::string IconFile() const { return folder + "/window_icon.png"; }

private:
    std::string folder;
    glm::ivec2 atlasSize{0};
    std::map<std::string, Sprite, std::less<>> sprites;
    std::vector<std::string> backdrops;
};
