#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/services/Graphics.h"

class GuiBatch;
struct ImGuiContext;

// Dear ImGui on our engine: it gets the world's input, and its triangles go through the draw list, above
// everything but the fade. It measures in the desk's points. There can be only one at a time.
class Gui : public Component {
public:
    // Makes a texture of red, green, blue and alpha bytes, top row first.
    using AddTexture = std::function<TextureId(glm::ivec2 size, std::span<const std::uint8_t> rgba)>;

    // Throws when the font is missing.
    explicit Gui(const AddTexture& addTexture);
    ~Gui() override;

    // UTF-8 text as it is typed.
    void Type(const std::string& text);
    // Call ImGui between these two, once a frame.
    void BeginFrame(bool takesInput);
    void EndFrame();

private:
    GuiBatch& Batch(std::size_t index);

    std::string font;
    ImGuiContext* context;
    std::vector<Handle<GuiBatch>> batches;
};
