#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/motion/Routine.h"
#include "framework/scroll/OptimizedScrollRect.h"

namespace Brindle {

void OptimizedScrollRect::SrollToCell(int index, float speed) {
    if (totalCount >= 0 && (index < 0 || index >= totalCount)) {
        Log::Warning("invalid index {}", index);
    } else if (speed <= 0) {
        Log::Warning("invalid speed {}", speed);
    } else {
        StopAllRoutines();
        StartRoutine(CoScrollToCell(index, speed));
    }
}

Routine OptimizedScrollRect::CoScrollToCell(int index, float speed) {
    bool gliding = true;
    while (gliding) {
        co_await NextFrame{};
        if (!IsDragging()) gliding = GlideStep(index, speed * World::DeltaTime());
    }
    StopMovement();
    ClampContent();
}

// Returns whether there is further to go.
bool OptimizedScrollRect::GlideStep(int index, float step) {
    const std::optional<float> distance = DistanceToCell(index);
    if (!distance) return false;
    const bool present = index >= itemTypeStart && index < itemTypeEnd;
    ShiftContent({0, std::clamp(*distance, -step, step)});
    OnContentMoved();
    UpdateBounds();
    return !present || std::abs(*distance) >= step;
}

// Nothing when the cell can come no nearer. For a cell that is not present it is an estimate, which keeps a
// fast glide from leaping to and fro across the cell.
std::optional<float> OptimizedScrollRect::DistanceToCell(int index) {
    if (!content || CellCount() == 0 || (totalCount >= 0 && index >= totalCount)) return std::nullopt;
    const Rect view = ViewRect().Area();

    if (index < itemTypeStart || index >= itemTypeEnd) {
        const Edge edge = index < itemTypeStart ? Edge::Start : Edge::End;
        const Rect present = BoundsInView(*content);
        // A list whose owner gives it no more cells would glide on for ever.
        if (!HasMore(edge) || !present.Overlaps(view)) return std::nullopt;
        const int cells = edge == Edge::Start ? index - itemTypeStart : index - itemTypeEnd + 1;
        return static_cast<float>(cells) * present.Size().y / static_cast<float>(CellCount());
    }

    const Rect cell = GetBounds4Item(index);
    const float distance = reverseDirection ? view.min.y - cell.min.y : view.max.y - cell.max.y;
    const bool atListsEnd =
        reverseDirection
            ? distance < 0 && !HasMore(Edge::Start) && GetBounds4Item(itemTypeStart).max.y < view.max.y
            : distance > 0 && !HasMore(Edge::End) && GetBounds4Item(itemTypeEnd - 1).min.y > view.min.y;
    if (atListsEnd) return std::nullopt;
    return distance;
}

Rect OptimizedScrollRect::GetBounds4Item(int index) const {
    return BoundsInView(UiRect::Of(*content->Owner().Children().at(index - itemTypeStart)));
}

}  // namespace Brindle
