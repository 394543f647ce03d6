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

constexpr std::uint8_t kOpaque = 255;
// A quad is cut into no more pieces than this; a more ragged rest is drawn whole.
constexpr std::size_t kMostPieces = 8;
constexpr std::size_t kOccludersReserved = 64;
// A large quad drawn through clips around the occluders in front takes a draw call for each clip.
constexpr std::size_t kBatchesReserved = 64;
// Only what covers a sixteenth of the screen or more hides anything, and only a quad as large is cut back.
// Small occluders would cost more time to weigh than they save, and what lies behind one that moves, such as
// a button that bobs, would change with it; and drawing a quad through clips of its own takes a draw call for
// each, which pays only for a large one.
constexpr float kLeastLargeShare = 1.0f / 16;

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
}

bool Contains(const Rect& outer, const Rect& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

// What is left of `rect` around `hole`: the bands above and below the hole across the whole width, and the
// parts beside it.
void CutAround(const Rect& rect, const Rect& hole, std::vector<Rect>& into) {
    if (!rect.Overlaps(hole)) {
        into.push_back(rect);
        return;
    }
    if (hole.min.y > rect.min.y) into.push_back({rect.min, {rect.max.x, hole.min.y}});
    if (hole.max.y < rect.max.y) into.push_back({{rect.min.x, hole.max.y}, rect.max});
    const float low = std::max(rect.min.y, hole.min.y);
    const float high = std::min(rect.max.y, hole.max.y);
    if (hole.min.x > rect.min.x) into.push_back({{rect.min.x, low}, {hole.min.x, high}});
    if (hole.max.x < rect.max.x) into.push_back({{hole.max.x, low}, {rect.max.x, high}});
}

// Whether the corners, going round, make an upright rectangle.
bool IsUpright(const DrawList::Vertex* corners) {
    const auto at = [corners](int corner) { return corners[corner % 4].position; };
    for (const int axis : {0, 1}) {
        if (at(0)[axis] == at(1)[axis] && at(1)[1 - axis] == at(2)[1 - axis] && at(2)[axis] == at(3)[axis] &&
            at(3)[1 - axis] == at(0)[1 - axis])
            return true;
    }
    return false;
}

bool LooksTheSame(const DrawList::Vertex& a, const DrawList::Vertex& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a && a.uv == b.uv;
}

}  // namespace

void Painter::Paint(const Object& root, DrawList& target) {
    list = &target;
    list->vertices.clear();
    list->batches.clear();
    list->vertices.reserve(4 * kQuadsReserved);
    list->indices.reserve(std::size(kQuadIndices) * kQuadsReserved);
    list->batches.reserve(kBatchesReserved);
    fates.reserve(kQuadsReserved);
    isRunCovered.reserve(kQuadsReserved);
    // A screen holds no more than sixteen large occluders side by side, and few of them overlap.
    for (auto* occluding : {&inFront, &overlapping}) occluding->reserve(kOccludersReserved);
    occluders.reserve(kOccludersReserved);
    for (auto* cut : {&pieces, &rest}) cut->reserve(4 * kMostPieces);
    clips.reserve(kOccludersReserved * kMostPieces);
    const Camera* camera = Camera::Main();
    list->background = camera ? camera->background : Color::Black();
    screenHeight = World::GetScreen().size.y;
    screenArea = World::GetScreen().size.x * screenHeight;
    runs.clear();
    occluders.clear();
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
        drawableStart = static_cast<int>(list->vertices.size());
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

void Painter::Cover(const Rect& area, Color color, Blend blend) {
    const bool isUpright = toScreen.x.y == 0 && toScreen.y.x == 0;
    // What BytesOf gives full opacity.
    constexpr float kLeastOpaque = (kOpaque - 0.5f) / kOpaque;
    if (blend != Blend::Normal || color.a * state->alpha < kLeastOpaque || !isUpright) return;
    const Rect shown = toScreen.Bounds(area).Intersection(state->clip);
    // The whole pixels within it, from the top left.
    const Rect box{{std::ceil(shown.min.x), std::ceil(screenHeight - shown.max.y)},
                   {std::floor(shown.max.x), std::floor(screenHeight - shown.min.y)}};
    const Vec2 size = glm::max(box.Size(), Vec2(0));
    if (size.x * size.y >= kLeastLargeShare * screenArea)
        occluders.push_back({state->order, drawableStart, box});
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
    Cull();
    std::size_t drawn = list->vertices.size() / 4;
    if (!fates.empty()) {
        drawn = 0;
        for (const Fate& fate : fates)
            drawn +=
                fate.isAsItWas ? 1 : static_cast<std::size_t>(fate.quadCount * std::max(fate.clipCount, 1));
    }
    // Every index is written below; resizing from the last picture's fills in only what it lacked.
    list->indices.resize(drawn * std::size(kQuadIndices));
    nextIndex = list->indices.data();
    const auto isAsItWas = [this](int quad) { return fates[quad].isAsItWas; };
    for (std::size_t runIndex = 0; runIndex < runs.size(); ++runIndex) {
        const Run& run = runs[runIndex];
        const Rect clip = TopLeftClip(run);
        const int end = run.firstVertex / 4 + run.quadCount;
        if (fates.empty() || !isRunCovered[runIndex]) {
            Emit(run.firstVertex / 4, end, run, clip);
            continue;
        }
        for (int quad = run.firstVertex / 4; quad < end;) {
            int last = quad;
            while (last < end && isAsItWas(last)) ++last;
            if (last > quad) {
                Emit(quad, last, run, clip);
                quad = last;
                continue;
            }
            const Fate fate = fates[quad++];
            if (fate.clipCount == 0) Emit(fate.firstQuad, fate.firstQuad + fate.quadCount, run, clip);
            for (int piece = fate.firstClip; piece < fate.firstClip + fate.clipCount; ++piece)
                Emit(fate.firstQuad, fate.firstQuad + fate.quadCount, run,
                     clips[static_cast<std::size_t>(piece)]);
        }
    }
}

void Painter::Emit(int firstQuad, int endQuad, const Run& run, const Rect& clip) {
    if (endQuad <= firstQuad) return;
    auto& batches = list->batches;
    if (batches.empty() || batches.back().texture != run.texture || batches.back().blend != run.blend ||
        batches.back().clip != clip)
        batches.push_back(
            {run.texture, run.blend, clip, static_cast<int>(nextIndex - list->indices.data()), 0});
    for (int first = 4 * firstQuad; first < 4 * endQuad; first += 4) {
        for (std::size_t corner = 0; corner < std::size(kQuadIndices); ++corner)
            nextIndex[corner] = first + kQuadIndices[corner];
        nextIndex += std::size(kQuadIndices);
    }
    batches.back().indexCount += static_cast<int>(std::size(kQuadIndices)) * (endQuad - firstQuad);
}

Rect Painter::TopLeftClip(const Run& run) const {
    return {{run.clip.min.x, screenHeight - run.clip.max.y}, {run.clip.max.x, screenHeight - run.clip.min.y}};
}

void Painter::Cull() {
    fates.clear();
    clips.clear();
    if (occluders.empty()) return;
    fates.resize(list->vertices.size() / 4);
    isRunCovered.assign(runs.size(), false);

    const auto key = [](const Occluder& occluder) { return std::tie(occluder.order, occluder.firstVertex); };
    std::ranges::sort(occluders, [&](const Occluder& a, const Occluder& b) { return key(a) < key(b); });
    // From the front back, so that each occluder joins those in front as soon as the quads behind it come.
    inFront.clear();
    auto next = occluders.rbegin();
    for (std::size_t runIndex = runs.size(); runIndex-- > 0;) {
        const Run& run = runs[runIndex];
        for (int vertex = run.firstVertex + 4 * (run.quadCount - 1); vertex >= run.firstVertex; vertex -= 4) {
            for (; next != occluders.rend() && std::tie(run.order, vertex) < key(*next); ++next)
                inFront.push_back(&*next);
            if (inFront.empty()) continue;
            const DrawList::Vertex* corners = &list->vertices[static_cast<std::size_t>(vertex)];
            Rect bounds{corners[0].position, corners[0].position};
            for (int corner = 1; corner < 4; ++corner) {
                const Vec2 at = corners[corner].position;
                bounds.min = {std::min(bounds.min.x, at.x), std::min(bounds.min.y, at.y)};
                bounds.max = {std::max(bounds.max.x, at.x), std::max(bounds.max.y, at.y)};
            }
            bool isOverlapped = false;
            Fate& fate = fates[static_cast<std::size_t>(vertex / 4)];
            for (const Occluder* occluder : inFront) {
                if (!occluder->box.Overlaps(bounds)) continue;
                isOverlapped = true;
                if (Contains(occluder->box, bounds)) {
                    fate = {false, 0, 0};
                    break;
                }
            }
            if (!isOverlapped) continue;
            isRunCovered[runIndex] = true;
            const Vec2 size = bounds.Size();
            if (fate.isAsItWas && size.x * size.y >= kLeastLargeShare * screenArea)
                fate = Uncovered(vertex / 4, bounds, TopLeftClip(run));
        }
    }
}

Painter::Fate Painter::Uncovered(int quad, const Rect& bounds, const Rect& clip) {
    auto& vertices = list->vertices;
    const DrawList::Vertex* corners = &vertices[4 * static_cast<std::size_t>(quad)];
    // One colour throughout looks the same cut into pieces.
    const bool isFlat = std::all_of(corners + 1, corners + 4, [&](const DrawList::Vertex& corner) {
        return LooksTheSame(corner, corners[0]);
    });
    if (isFlat && IsUpright(corners)) {
        if (!CutAroundOccluders(bounds, bounds)) return {};
        const DrawList::Vertex look = corners[0];
        const int first = static_cast<int>(vertices.size() / 4);
        for (const Rect& piece : pieces) {
            for (const Vec2 position :
                 {piece.min, Vec2{piece.max.x, piece.min.y}, piece.max, Vec2{piece.min.x, piece.max.y}}) {
                DrawList::Vertex corner = look;
                corner.position = position;
                vertices.push_back(corner);
            }
        }
        return {false, first, static_cast<int>(pieces.size())};
    }

    if (!CutAroundOccluders(clip, bounds)) return {};
    const int first = static_cast<int>(clips.size());
    clips.insert(clips.end(), pieces.begin(), pieces.end());
    return {false, quad, pieces.empty() ? 0 : 1, first, static_cast<int>(pieces.size())};
}

bool Painter::CutAroundOccluders(const Rect& area, const Rect& bounds) {
    overlapping.clear();
    const auto sizeOf = [](const Occluder* occluder) {
        const Vec2 size = occluder->box.Size();
        return size.x * size.y;
    };
    for (const Occluder* occluder : inFront)
        if (occluder->box.Overlaps(bounds)) overlapping.push_back(occluder);
    // The largest first, and any that would leave too ragged a rest is passed over.
    std::ranges::sort(overlapping, std::ranges::greater(), sizeOf);
    pieces.assign(1, area);
    bool isCut = false;
    for (const Occluder* occluder : overlapping) {
        rest.clear();
        for (const Rect& piece : pieces) CutAround(piece, occluder->box, rest);
        // Pieces that the quad does not reach would draw nothing.
        std::erase_if(rest, [&](const Rect& piece) { return !piece.Overlaps(bounds); });
        if (rest.size() > kMostPieces) continue;
        pieces.swap(rest);
        isCut = true;
    }
    return isCut;
}
