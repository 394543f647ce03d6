#pragma once

#include "engine/draw/Drawable.h"

struct ImDrawCmd;
struct ImDrawList;

// Draws one of ImGui's commands: triangles that share a texture and a clip.
class GuiBatch : public Drawable {
public:
    // They must last until the next call. Null shows nothing.
    void Show(const ImDrawList* newList, const ImDrawCmd* newCommand) {
        list = newList;
        command = newCommand;
    }

    void Modify(DrawState& state) const override;
    void Draw(Painter& painter) override;

private:
    const ImDrawList* list = nullptr;
    const ImDrawCmd* command = nullptr;
};
