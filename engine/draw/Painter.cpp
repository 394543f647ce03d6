#include "engine/draw/Painter.h"

#include "engine/World.h"
#include "engine/draw/Camera.h"

namespace {

constexpr float kLeastAlpha = 0.5f / 255;
// Room for the busiest screen, a chain of effects going off, so that the buffers do not grow in the frame
// in which it starts.
constexpr std::size_t kQuadsReserved = 8192;
// The two triangles of a quad, as offsets from its first vertex.
constexpr int kQuadIndices[] = {0, 1, 2, 0, 2, 3};

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
}

}  // namespace

void Painter::Paint(const Object& root, DrawList& target) {
    list = &target;
    list->vertices.clear();
    list->batches.clear();
    list->vertices.reserve(4 * kQuadsReserved);
    list->indices.reserve(std::size(kQuadIndices) * kQuadsReserved);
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
    if (color.a < kLeastAlpha || !IsInView(area)) return;
    const Rect& uv = region.uv;
    const Bytes rgba = BytesOf(color);
    AddQuad(
        region.texture, blend,
        {VertexAt(area.min, {uv.min.x, uv.max.y}, rgba), VertexAt({area.max.x, area.min.y}, uv.max, rgba),
         VertexAt(area.max, {uv.max.x, uv.min.y}, rgba), VertexAt({area.min.x, area.max.y}, uv.min, rgba)});
}

void Painter::Quad(const std::array<Corner, 4>& corners, TextureId texture, Blend blend) {
    if (std::ranges::all_of(corners, [](const Corner& corner) { return corner.color.a < kLeastAlpha; }))
        return;
    std::array<DrawList::Vertex, 4> quad;
    for (int i = 0; i < 4; ++i)
        quad[i] = VertexAt(corners[i].position, corners[i].uv, BytesOf(corners[i].color));
    AddQuad(texture, blend, quad);
}

void Painter::QuadAround(Vec2 center, Vec2 right, Vec2 up, const TextureRegion& region, Color color,
                         Blend blend) {
    if (color.a < kLeastAlpha) return;
    // Worked out on the screen, where the box around the quad is cheap to find.
    const Vec2 middle = toScreen(center);
    const Vec2 across = toScreen.Vector(right);
    const Vec2 along = toScreen.Vector(up);
    const Vec2 reach = glm::abs(across) + glm::abs(along);
    if (!Rect{middle - reach, middle + reach}.Overlaps(state->clip)) return;
    const Rect& uv = region.uv;
    const Bytes rgba = BytesOf(color);
    AddQuad(region.texture, blend,
            {ScreenVertex(middle - across - along, {uv.min.x, uv.max.y}, rgba),
             ScreenVertex(middle + across - along, uv.max, rgba),
             ScreenVertex(middle + across + along, {uv.max.x, uv.min.y}, rgba),
             ScreenVertex(middle - across + along, uv.min, rgba)});
}

void Painter::AddQuad(TextureId texture, Blend blend, const std::array<DrawList::Vertex, 4>& quad) {
    auto& vertices = list->vertices;
    const bool continuesRun = !runs.empty() && runs.back().order == state->order &&
                              runs.back().texture == texture && runs.back().blend == blend &&
                              runs.back().clip == state->clip;
    if (!continuesRun)
        runs.push_back({state->order, static_cast<int>(vertices.size()), 0, texture, blend, state->clip});
    ++runs.back().quadCount;
    vertices.insert(vertices.end(), quad.begin(), quad.end());
}

Painter::Bytes Painter::BytesOf(Color color) const {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * state->alpha)};
}

void Painter::Batch() {
    std::ranges::sort(runs, [](const Run& a, const Run& b) {
        return a.order == b.order ? a.firstVertex < b.firstVertex : a.order < b.order;
    });
    auto& batches = list->batches;
    auto& indices = list->indices;
    // Every index is written below; resizing from the last picture's fills in only what it lacked.
    indices.resize(list->vertices.size() / 4 * std::size(kQuadIndices));
    int* index = indices.data();
    for (const Run& run : runs) {
        const Rect clip{{run.clip.min.x, screenHeight - run.clip.max.y},
                        {run.clip.max.x, screenHeight - run.clip.min.y}};
        if (batches.empty() || batches.back().texture != run.texture || batches.back().blend != run.blend ||
            batches.back().clip != clip)
            batches.push_back({run.texture, run.blend, clip, static_cast<int>(index - indices.data()), 0});
        for (int first = run.firstVertex; first < run.firstVertex + 4 * run.quadCount; first += 4) {
            for (std::size_t corner = 0; corner < std::size(kQuadIndices); ++corner)
                index[corner] = first + kQuadIndices[corner];
            index += std::size(kQuadIndices);
        }
        batches.back().indexCount += static_cast<int>(std::size(kQuadIndices)) * run.quadCount;
    }
}
