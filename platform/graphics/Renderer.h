#pragma once

#include <string>

#include "engine/draw/DrawList.h"
#include "platform/Sdl.h"
#include "platform/graphics/StillLayer.h"
#include "platform/graphics/TextureStore.h"

class DesktopGraphics;
class World;

// Puts draw lists into a window, one draw call to a batch. What stands still from one picture to the next is
// drawn once and kept in a layer, which later pictures start from.
class Renderer {
public:
    Renderer(SDL_Window& window, DesktopGraphics& graphics, bool waitsForDisplay);

    // In pixels, which on a dense display are more than the window's size says.
    glm::ivec2 OutputSize() const;
    // Draws `picture`, which `world` has just filled, into `viewport` with black bars around it. When the
    // glyph cache ran out of room during that picture, it is emptied and the world draws the picture again.
    void Render(World& world, DrawList& picture, const Rect& viewport);
    // The same for a picture of twice the viewport's size, which is scaled down to it.
    void RenderHalved(World& world, DrawList& picture, const Rect& viewport);
    void Present();
    // What has been rendered and not yet presented, as a JPEG file when the path ends so and as a PNG file
    // otherwise. Throws when it cannot be written.
    void Save(const std::string& path);

private:
    void Clear(const Rect& viewport, Color background);
    // Keeps in the layer what the viewport shows, once the still part of a picture is drawn there. A copy of
    // the very pixels, where drawing into a texture could break ties between triangles that meet on a pixel's
    // middle otherwise than the screen does, and differ from it by a row of pixels along an edge.
    void KeepLayer(glm::ivec2 size);
    void Submit(const DrawList& picture, const StillLayer::Part& part);

    DesktopGraphics& graphics;
    Sdl::Owned<SDL_Renderer> renderer;
    TextureStore textures;
    Sdl::Owned<SDL_Texture> sheet;
    glm::ivec2 sheetSize{0};
    StillLayer still;
    Sdl::Owned<SDL_Texture> layer;
    glm::ivec2 layerSize{0};
};
