/*
 * Turns one ImGui draw command into quads for the painter. Modify sets the transform, the order
 * and the clip, and Draw then reads the triangles from the command's part of the index buffer.
 * Both do nothing while no command is set.
 */
#include "editor/inspector/GuiBatch.h"

#include <imgui.h>

#include <span>

#include "editor/Desk.h"
#include "editor/inspector/Controls.h"
#include "engine/draw/Painter.h"

void GuiBatch::Modify(DrawState& state) const {
    if (!command) return;
    const float scale = Desk::PixelsPerPoint();
    state.localToWorld = {};
    // The desk's y runs down and the screen's runs up, hence the minus. At a scale of 2, the point
    // (10, 5) lands 20 right of and 10 below the desk's origin.
    state.worldToScreen = {{scale, 0}, {0, -scale}, Desk::ToScreen({0, 0})};
    state.order = {.isOverlay = true};
    const ImVec4& clip = command->ClipRect;
    state.clip = state.clip.Intersection(state.worldToScreen.Bounds({{clip.x, clip.y}, {clip.z, clip.w}}));
}

// The painter takes quads. Most triangles come in pairs that make one; a lone one repeats a corner.
void GuiBatch::Draw(Painter& painter) {
    if (!command) return;
    const auto corner = [this](ImDrawIdx index) {
        const ImDrawVert& vertex = list->VtxBuffer[index];
        const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
        return Painter::Corner{
            {vertex.pos.x, vertex.pos.y}, {vertex.uv.x, vertex.uv.y}, {color.x, color.y, color.z, color.w}};
    };
    std::span<const ImDrawIdx> rest(list->IdxBuffer.Data + command->IdxOffset, command->ElemCount);
    while (!rest.empty()) {
        // Indices 0 1 2, 0 2 3 share the edge from 0 to 2 and become the quad 0 1 2 3. A lone 0 1
        // 2 becomes 0 1 2 2, whose second half has no area.
        const bool isPair = rest.size() >= 6 && rest[3] == rest[0] && rest[4] == rest[2];
        painter.Quad({corner(rest[0]), corner(rest[1]), corner(rest[2]), corner(rest[isPair ? 5 : 2])},
                     Controls::FromGui(command->TextureId));
        rest = rest.subspan(isPair ? 6 : 3);
    }
}
