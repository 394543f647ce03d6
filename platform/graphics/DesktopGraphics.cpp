/*
 * Checks the asset folder before the sprite index reads it, and numbers textures made at run time
 * after the index's backdrops.
 */
#include "platform/graphics/DesktopGraphics.h"

#include <filesystem>
#include <stdexcept>

namespace {

const std::string& Existing(const std::string& assetFolder) {
    if (!std::filesystem::is_directory(assetFolder))
        throw std::runtime_error("cannot find the asset folder " + assetFolder);
    return assetFolder;
}

}  // namespace

DesktopGraphics::DesktopGraphics(const std::string& assetFolder)
    : sprites(Existing(assetFolder)),
      font(assetFolder + "/Fonts/Dosis-ExtraBold.otf"),
      glyphs(sprites, font) {}

TextureId DesktopGraphics::AddTexture(Pixels pixels) {
    added.push_back(std::move(pixels));
    // With 3 backdrops the first added texture is 4, which AddedTexture maps back to index 0.
    return sprites.BackdropCount() + static_cast<TextureId>(added.size());
}

// The pointer holds only until the next AddTexture, which may move the elements.
const DesktopGraphics::Pixels* DesktopGraphics::AddedTexture(TextureId texture) const {
    return texture > sprites.BackdropCount() ? &added.at(texture - sprites.BackdropCount() - 1) : nullptr;
}
