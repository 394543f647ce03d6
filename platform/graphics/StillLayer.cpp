#include "platform/graphics/StillLayer.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// The grid that keeps track of where moving triangles lie, in pixels a cell. Coarser cells make more of a
// screen move with anything that moves on it.
constexpr int kCellSize = 8;
// Filling a layer this small would save less than showing it costs, in screens' worth of pixels.
constexpr float kLeastStillShare = 0.5f;
// A layer is made again, to take in more that has come to rest, only for at least this much more.
constexpr float kLeastGrowth = 0.25f;
// Odd constants whose bits are well mixed, so that triangles that differ in a single word hash far apart.
constexpr std::uint64_t kSeed = 0x9e3779b97f4a7c15;
constexpr std::uint64_t kSpread = 0xff51afd7ed558ccd;

std::uint64_t Mix(std::uint64_t hash, std::uint64_t word) {
    hash ^= word + kSeed + (hash << 6) + (hash >> 2);
    return hash * kSpread;
}

}  // namespace

const StillLayer::Plan& StillLayer::Sort(const DrawList& picture, glm::ivec2 size, glm::ivec2 corner) {
    Collect(picture, size);
    const float screen = static_cast<float>(size.x) * static_cast<float>(size.y);

    // What the last picture would have let stay still, as a first guess of what stays still from here on.
    std::uint64_t signature = kSeed;
    const float stillArea = Split([&](const Triangle& triangle) {
        const bool wasThere = std::ranges::binary_search(lastHashes, triangle.hash);
        if (wasThere) signature = Mix(signature, triangle.hash);
        return wasThere;
    });
    const bool isSteady = signature == lastStillSignature;
    lastStillSignature = signature;
    lastHashes.clear();
    for (const Triangle& triangle : triangles) lastHashes.push_back(triangle.hash);
    std::ranges::sort(lastHashes);
    guess = isStill;

    // Whether the layer can be shown as it is: all that it was drawn from is in this picture, in the same
    // order, with nothing that moves under any of it.
    bool isLayerValid = false;
    if (!held.empty() && heldSize == size && heldCorner == corner && heldBackground == picture.background) {
        std::size_t next = 0;
        Split([&](const Triangle& triangle) {
            const bool isHeld = next < held.size() && triangle.look == held[next];
            next += isHeld;
            return isHeld;
        });
        isLayerValid = next == held.size();
    }

    const bool isWorthMaking = stillArea >= kLeastStillShare * screen;
    const bool hasGrown = isSteady && stillArea >= heldArea + kLeastGrowth * screen;
    if (isWorthMaking && (!isLayerValid || hasGrown)) {
        isStill = guess;
        held.clear();
        for (std::size_t i = 0; i < triangles.size(); ++i)
            if (isStill[i]) held.push_back(triangles[i].look);
        heldSize = size;
        heldCorner = corner;
        heldBackground = picture.background;
        heldArea = stillArea;
        plan.remakesLayer = plan.showsLayer = true;
    } else {
        if (!isLayerValid) isStill.assign(triangles.size(), false);
        plan.remakesLayer = false;
        plan.showsLayer = isLayerValid;
    }
    Fill(picture, plan.remakesLayer);
    return plan;
}

template <class MayBeStill>
float StillLayer::Split(MayBeStill mayBeStill) {
    movingCells.assign(static_cast<std::size_t>(cells.x) * static_cast<std::size_t>(cells.y), false);
    isStill.assign(triangles.size(), false);
    float area = 0;
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        const Triangle& triangle = triangles[i];
        // Asked only when it could be still, since `mayBeStill` may count what it is asked.
        isStill[i] = !TouchesMoving(triangle) && mayBeStill(triangle);
        if (isStill[i])
            area += triangle.area;
        else
            MarkMoving(triangle);
    }
    return area;
}

bool StillLayer::TouchesMoving(const Triangle& triangle) const {
    for (int y = triangle.firstCell.y; y <= triangle.lastCell.y; ++y)
        for (int x = triangle.firstCell.x; x <= triangle.lastCell.x; ++x)
            if (movingCells[static_cast<std::size_t>(y * cells.x + x)]) return true;
    return false;
}

void StillLayer::MarkMoving(const Triangle& triangle) {
    for (int y = triangle.firstCell.y; y <= triangle.lastCell.y; ++y)
        for (int x = triangle.firstCell.x; x <= triangle.lastCell.x; ++x)
            movingCells[static_cast<std::size_t>(y * cells.x + x)] = true;
}

void StillLayer::Collect(const DrawList& picture, glm::ivec2 size) {
    cells = (size + kCellSize - 1) / kCellSize;
    const Rect target{{}, Vec2(size)};
    triangles.clear();
    for (std::size_t batchIndex = 0; batchIndex < picture.batches.size(); ++batchIndex) {
        const DrawList::Batch& batch = picture.batches[batchIndex];
        for (int first = batch.firstIndex; first < batch.firstIndex + batch.indexCount; first += 3) {
            Triangle& triangle = triangles.emplace_back();
            triangle.batch = static_cast<int>(batchIndex);
            triangle.firstIndex = first;

            struct {
                Rect clip;
                TextureId texture;
                std::uint32_t blend;
                std::array<DrawList::Vertex, 3> corners;
            } look{batch.clip, batch.texture, static_cast<std::uint32_t>(batch.blend), {}};
            for (int corner = 0; corner < 3; ++corner)
                look.corners[corner] = picture.vertices[picture.indices[first + corner]];
            static_assert(sizeof(look) <= sizeof(Look));
            triangle.look = {};
            std::memcpy(triangle.look.data(), &look, sizeof(look));
            triangle.hash = kSeed;
            for (const std::uint64_t word : triangle.look) triangle.hash = Mix(triangle.hash, word);

            Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
            for (const DrawList::Vertex& corner : look.corners)
                box = {glm::min(box.min, corner.position), glm::max(box.max, corner.position)};
            const Vec2 across = look.corners[1].position - look.corners[0].position;
            const Vec2 down = look.corners[2].position - look.corners[0].position;
            triangle.area = std::abs(across.x * down.y - across.y * down.x) / 2;
            // A pixel beyond it on every side, which takes in the rounding of the clip.
            const Rect drawn =
                Rect{box.min - 1.0f, box.max + 1.0f}.Intersection(batch.clip).Intersection(target);
            if (drawn.Size().x <= 0 || drawn.Size().y <= 0) {
                triangle.firstCell = {0, 0};
                triangle.lastCell = {-1, -1};
                continue;
            }
            triangle.firstCell = glm::ivec2(glm::floor(drawn.min)) / kCellSize;
            triangle.lastCell = glm::min(glm::ivec2(glm::ceil(drawn.max)) / kCellSize, cells - 1);
        }
    }
}

void StillLayer::Fill(const DrawList& picture, bool withStill) {
    for (Part* part : {&plan.still, &plan.moving}) {
        part->batches.clear();
        part->indices.clear();
    }
    int lastStillBatch = -1, lastMovingBatch = -1;
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        if (isStill[i] && !withStill) continue;
        const Triangle& triangle = triangles[i];
        Part& part = isStill[i] ? plan.still : plan.moving;
        int& lastBatch = isStill[i] ? lastStillBatch : lastMovingBatch;
        if (lastBatch != triangle.batch) {
            const DrawList::Batch& batch = picture.batches[static_cast<std::size_t>(triangle.batch)];
            part.batches.push_back(
                {batch.texture, batch.blend, batch.clip, static_cast<int>(part.indices.size()), 0});
            lastBatch = triangle.batch;
        }
        for (int corner = 0; corner < 3; ++corner)
            part.indices.push_back(picture.indices[triangle.firstIndex + corner]);
        part.batches.back().indexCount += 3;
    }
}
