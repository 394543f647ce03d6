#include "engine/draw/Painter.h"

#include "engine/World.h"
#include "engine/draw/Camera.h"

namespace {

constexpr float kLeastAlpha = 0.5f / 255;

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
}

}  // namespace

void Painter::Paint(const Object& root, DrawList& target) {
    list = &target;
    list->vertices.clear();
    list->indices.clear();
    list->batches.clear();
    const Camera* camera = Camera::Main();
    list->background = camera ? camera->background : Color::Black();
    screenHeight = World::GetScreen().size.y;
    runs.clear();
    Visit(root, DrawState::Initial());
    Batch();
}

void Painter::Visit(const Object& object, DrawState inherited) {
    inherited.Enter(object);
    if (inherited.alpha < kLeastAlpha) return;
    for (Drawable* drawable : object.Drawables()) {
        if (!drawable->IsEnabled()) continue;
        state = &inherited;
        toScreen = inherited.LocalToScreen();
        drawable->Draw(*this);
    }
    for (const Object* child : object.Children())
        if (child->IsActiveSelf()) Visit(*child, inherited);
}

void Painter::Quad(const Rect& area, const TextureRegion& region, Color color, Blend blend) {
    if (!IsInView(area)) return;
    const Rect& uv = region.uv;
    Quad({{{area.min, {uv.min.x, uv.max.y}, color},
           {{area.max.x, area.min.y}, uv.max, color},
           {area.max, {uv.max.x, uv.min.y}, color},
           {{area.min.x, area.max.y}, uv.min, color}}},
         region.texture, blend);
}

void Painter::Quad(const std::array<Corner, 4>& corners, TextureId texture, Blend blend) {
    if (std::ranges::all_of(corners, [](const Corner& corner) { return corner.color.a < kLeastAlpha; }))
        return;
    const bool continuesRun = !runs.empty() && runs.back().order == state->order &&
                              runs.back().texture == texture && runs.back().blend == blend &&
                              runs.back().clip == state->clip;
    if (!continuesRun)
        runs.push_back(
            {state->order, static_cast<int>(list->vertices.size()), 0, texture, blend, state->clip});
    ++runs.back().quadCount;
    for (const auto& [position, uv, color] : corners) {
        const Vec2 point = toScreen(position);
        list->vertices.push_back({{point.x, screenHeight - point.y},
                                  ToByte(color.r),
                                  ToByte(color.g),
                                  ToByte(color.b),
                                  ToByte(color.a * state->alpha),
                                  uv});
    }
}

void Painter::Batch() {
    std::ranges::sort(runs, [](const Run& a, const Run& b) {
        return a.order == b.order ? a.firstVertex < b.firstVertex : a.order < b.order;
    });
    auto& batches = list->batches;
    for (const Run& run : runs) {
        const Rect clip{{run.clip.min.x, screenHeight - run.clip.max.y},
                        {run.clip.max.x, screenHeight - run.clip.min.y}};
        if (batches.empty() || batches.back().texture != run.texture || batches.back().blend != run.blend ||
            batches.back().clip != clip)
            batches.push_back({run.texture, run.blend, clip, static_cast<int>(list->indices.size()), 0});
        for (int quad = 0; quad < run.quadCount; ++quad)
            for (const int corner : {0, 1, 2, 0, 2, 3})
                list->indices.push_back(run.firstVertex + 4 * quad + corner);
        batches.back().indexCount += 6 * run.quadCount;
    }
}
