/*
 * Keeps a window of cells, from itemTypeStart up to itemTypeEnd, as the content's children in list
 * order, and slides it as the content moves. A refill releases all cells, sets both indices to the
 * starting point and adds lines until the view is covered. Later movement arrives in
 * OnContentMoved, which adds lines where a gap has opened and removes those far outside. Child i
 * stands for cell itemTypeStart + i, so the children and the indices must change together.
 */
#include "framework/scroll/OptimizedScrollRect.h"

#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/ui/Layout.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/StackLayoutGroup.h"

namespace Brindle {
namespace {

// In lines. It keeps a line from being removed and added again by every small movement.
constexpr float kRemovalMargin = 1.5f;

}  // namespace

void OptimizedScrollRect::RefillCells(int offset) {
    Refill(offset, reverseDirection ? Edge::Start : Edge::End, false);
}

void OptimizedScrollRect::RefillCellsFromEnd(int offset) {
    Refill(offset, reverseDirection ? Edge::End : Edge::Start, true);
}

void OptimizedScrollRect::RefreshCells() {
    if (!CanChangeCells() || !IsLive()) return;
    // Drops the cells past the new end. With cells 40 to 59 and a new total of 50, ten go; with a
    // total of 30 all go, both indices stand at 40, and the refill below starts at cell 28 if a
    // line holds 4.
    while (totalCount >= 0 && itemTypeEnd > totalCount && CellCount() > 0)
        if (!Release(Edge::End)) return;
    UpdateCellInfo();
    // The list has shrunk to less than where the view was: go on from its last line.
    if (totalCount >= 0 && itemTypeStart > 0 && itemTypeStart >= totalCount)
        Refill(std::max(totalCount - 1, 0) / CellsPerLine() * CellsPerLine(), Edge::End, false);
}

void OptimizedScrollRect::ClearCells() {
    if (!CanChangeCells() || !ReleaseAll()) return;
    // A total of 0 also keeps later movement from adding cells, since HasMore is then false at
    // both edges.
    itemTypeStart = itemTypeEnd = totalCount = 0;
}

void OptimizedScrollRect::OnContentMoved() {
    if (CanChangeCells() && UpdateItems()) Layout::Rebuild(content->Owner());
}

// Where more cells would follow, the content's edge is no end to stop or stretch at.
Rect OptimizedScrollRect::Limits() const {
    Rect limits = contentBounds;
    // The y axis points up, so the start of the list is at max.y and its end at min.y.
    if (HasMore(Edge::Start)) limits.max.y = INFINITY;
    if (HasMore(Edge::End)) limits.min.y = -INFINITY;
    return limits;
}

// The cells run down the list alone: across it, the content is as wide as it stands, and a position across
// it must not throw the cells out of the view.
std::optional<Rect> OptimizedScrollRect::WholeBounds() const {
    if (totalCount <= 0 || itemTypeStart >= itemTypeEnd) return std::nullopt;
    // With cells 20 to 29 of 100 present and 500 high, a cell counts as 50, which puts 1000 above
    // the content and 3500 below it.
    const float element = contentBounds.Size().y / static_cast<float>(itemTypeEnd - itemTypeStart);
    const float before = element * static_cast<float>(itemTypeStart);
    const float after = element * static_cast<float>(totalCount - itemTypeEnd);
    return Rect{contentBounds.min - Vec2(0, after), contentBounds.max + Vec2(0, before)};
}

bool OptimizedScrollRect::CanChangeCells() const {
    return content && !World::Current().Setup().isEditing;
}

bool OptimizedScrollRect::HasMore(Edge edge) const {
    if (totalCount < 0) return true;
    // The last line may be incomplete, but at the start only whole lines are added, so a full line
    // of indices must lie before the window. The count is 0 until CellsPerLine has run, hence the
    // minimum of 1.
    return edge == Edge::End ? itemTypeEnd < totalCount
                             : itemTypeStart >= std::max(contentConstraintCount, 1);
}

int OptimizedScrollRect::CellCount() const {
    return static_cast<int>(content->Owner().Children().size());
}

Object& OptimizedScrollRect::CellAt(Edge edge) const {
    const std::vector<Object*>& cells = content->Owner().Children();
    return *(edge == Edge::Start ? cells.front() : cells.back());
}

int OptimizedScrollRect::CellsPerLine() {
    // The number is looked up once and kept, so a later change of the grid's constraint has no
    // effect here.
    if (contentConstraintCount > 0) return contentConstraintCount;
    const auto* grid = content->Owner().Get<GridLayoutGroup>();
    if (grid && grid->constraint == GridLayoutGroup::Constraint::Flexible)
        Log::Warning("[OptimizedScrollRect] Flexible not supported yet");
    contentConstraintCount = grid ? std::max(grid->constraintCount, 1) : 1;
    return contentConstraintCount;
}

float OptimizedScrollRect::GetSize(const UiRect& item) const {
    // The spacing is included, so that the sizes of added lines sum up to the distance they cover.
    if (const auto* grid = content->Owner().Get<GridLayoutGroup>())
        return std::abs(grid->spacing.y) + grid->cellSize.y;
    if (const auto* column = content->Owner().Get<StackLayoutGroup>())
        return column->spacing + column->SizeOf(item).y;
    return LayoutElement::PreferredSizeOf(item).y;
}

void OptimizedScrollRect::Refill(int offset, Edge growing, bool toFarEdge) {
    if (!CanChangeCells()) return;
    if (!OnInstantiate || !OnRelease) {
        Log::Error("The list '{}' cannot be filled without OnInstantiate and OnRelease", Owner().Name());
        return;
    }
    StopMovement();
    if (!ReleaseAll()) return;

    // The window starts out empty. Growing towards the start with a total of 100 and an offset of
    // 10, it stands at 90 and the first cell added is 89.
    itemTypeStart = itemTypeEnd = growing == Edge::Start ? totalCount - offset : offset;
    if (totalCount >= 0 && itemTypeStart % CellsPerLine() != 0)
        Log::Warning("Grid will become strange since we can't fill items in the {} line",
                     toFarEdge ? "last" : "first");

    const float viewHeight = ViewRect().Size().y;
    const float filled = Repeat(&OptimizedScrollRect::AddLine, growing, viewHeight);
    // Lines of 80 fill a view of 300 with 320. From the far edge, the content then rests 20
    // further along, so that the line at that edge is shown whole and the opposite one is cut.
    // Adding lines may already have shifted the content, so its present position is subtracted.
    const float overhang = toFarEdge ? std::max(filled - viewHeight, 0.0f) : 0;
    ShiftContent({0, (reverseDirection ? -overhang : overhang) - content->AnchoredPosition().y});
    Layout::Rebuild(content->Owner());
}

bool OptimizedScrollRect::UpdateItems() {
    const bool skipped = SkipLines();
    const Rect view = ViewRect().Area();
    const Rect present = BoundsInView(*content);
    // A positive gap is empty space in the view; a negative one tells how far the content reaches
    // beyond it, and then no line is added.
    const float gapBelow = present.min.y - view.min.y;
    const float gapAbove = view.max.y - present.max.y;

    const float addedBelow = Repeat(&OptimizedScrollRect::AddLine, Edge::End, gapBelow);
    const float addedAbove = Repeat(&OptimizedScrollRect::AddLine, Edge::Start, gapAbove);
    // Past one end of the list nothing goes at the other: the spring is about to bring it back into view.
    float removed = 0;
    // With lines of 80 the threshold is at least 120. Content reaching 130 past the view then
    // loses one line and still reaches 50 past it, so removal opens no new gap.
    if (gapAbove <= addedAbove)
        removed += Repeat(&OptimizedScrollRect::RemoveLine, Edge::End, -gapBelow - threshold);
    if (gapBelow <= addedBelow)
        removed += Repeat(&OptimizedScrollRect::RemoveLine, Edge::Start, -gapAbove - threshold);
    return skipped || addedBelow + addedAbove + removed > 0;
}

// After a leap that leaves all cells behind, gives them the indices at the new place, so that the lines in
// between are never made.
bool OptimizedScrollRect::SkipLines() {
    const Rect view = ViewRect().Area();
    const float height = content->Size().y;
    const float distance = BoundsInView(*content).max.y - view.max.y;
    if (CellCount() == 0 || height <= 0 || std::abs(distance) <= height + view.Size().y) return false;

    const int perLine = CellsPerLine();
    const double lineHeight = static_cast<double>(height) * perLine / CellCount();
    // Rounds towards zero, so the window stops short of the view and UpdateItems closes the rest.
    // A distance of 1000 with lines of 80 gives 12 lines and leaves 40.
    int lines = static_cast<int>(distance / lineHeight);
    // Only whole lines that exist can be skipped. With 4 to a line and a start of 9, the window
    // goes back 2 lines at most, to 1.
    if (totalCount >= 0)
        lines = std::max(std::min(lines, (totalCount - itemTypeEnd) / perLine), -itemTypeStart / perLine);
    if (lines == 0) return false;

    itemTypeStart += lines * perLine;
    itemTypeEnd += lines * perLine;
    ShiftContent({0, -lines * lineHeight});
    UpdateCellInfo();
    Layout::Rebuild(content->Owner());
    return true;
}

// Takes the step until it has covered the distance or can do no more, and returns what it covered.
float OptimizedScrollRect::Repeat(Step step, Edge edge, float distance) {
    float covered = 0;
    while (covered < distance) {
        const float size = (this->*step)(edge);
        // Cells without height must end the loop too, or an endless list would add them for ever.
        if (size <= 0) break;
        covered += size;
    }
    return covered;
}

float OptimizedScrollRect::AddLine(Edge edge) {
    // Must come before HasMore, which reads the number that this call looks up.
    const int perLine = CellsPerLine();
    if (!HasMore(edge)) return 0;

    const bool atEnd = edge == Edge::End;
    float size = 0;
    // At the end an incomplete line is filled up first: 10 cells with 4 to a line lack 2, while 8
    // cells start a new line of 4.
    for (int missing = atEnd ? perLine - CellCount() % perLine : perLine; missing > 0; --missing) {
        if (atEnd && !HasMore(edge)) break;
        UiRect* cell = InstantiateNextItem(atEnd ? itemTypeEnd : itemTypeStart - 1);
        if (!cell) break;
        if (atEnd) {
            ++itemTypeEnd;
        } else {
            --itemTypeStart;
            // Cells come in falling order here, such as 7, 6, 5, 4, so putting each one first
            // keeps the children in list order.
            cell->Owner().SetSiblingIndex(0);
        }
        size = std::max(size, GetSize(*cell));
    }
    threshold = std::max(threshold, kRemovalMargin * size);
    Compensate(edge, size);
    return size;
}

float OptimizedScrollRect::RemoveLine(Edge edge) {
    const int perLine = CellsPerLine();
    const bool atEnd = edge == Edge::End;
    const bool nearOtherEnd = atEnd ? itemTypeStart < perLine : itemTypeEnd >= totalCount - 1;
    if (CellCount() == 0 || (IsMoving() && totalCount >= 0 && nearOtherEnd)) return 0;

    float size = 0;
    for (int left = atEnd ? (CellCount() - 1) % perLine + 1 : std::min(perLine, CellCount()); left > 0;
         --left) {
        // Measured before the release, after which the cell belongs to the owner of the list
        // again.
        const float cellSize = GetSize(UiRect::Of(CellAt(edge)));
        if (!Release(edge)) break;
        size = std::max(size, cellSize);
    }
    Compensate(edge, -size);
    return size;
}

// A change at the edge from which the content hangs would move all other cells.
void OptimizedScrollRect::Compensate(Edge edge, float growth) {
    if (edge == (reverseDirection ? Edge::End : Edge::Start))
        ShiftContent({0, reverseDirection ? -growth : growth});
}

UiRect* OptimizedScrollRect::InstantiateNextItem(int index) {
    UiRect* cell = OnInstantiate ? OnInstantiate() : nullptr;
    if (!cell) {
        Log::Error("The list '{}' got no cell {} from OnInstantiate", Owner().Name(), index);
        return nullptr;
    }
    cell->Owner().SetParent(&content->Owner());
    cell->Owner().SetActive(true);
    if (OnUpdateItemInfo) OnUpdateItemInfo(cell->Owner(), index);
    return cell;
}

void OptimizedScrollRect::UpdateCellInfo() {
    for (int i = 0; OnUpdateItemInfo && i < CellCount(); ++i)
        OnUpdateItemInfo(*content->Owner().Children()[i], itemTypeStart + i);
}

bool OptimizedScrollRect::Release(Edge edge) {
    Object& cell = CellAt(edge);
    if (OnRelease) OnRelease(cell);
    // Callers loop until the children are gone, so a cell that stays must be reported as a
    // failure, or they would never finish. The indices change only once it has left.
    if (cell.Parent() == &content->Owner()) {
        Log::Error("OnRelease left the cell '{}' in the list '{}'", cell.Name(), Owner().Name());
        return false;
    }
    if (edge == Edge::End)
        --itemTypeEnd;
    else
        ++itemTypeStart;
    return true;
}

bool OptimizedScrollRect::ReleaseAll() {
    while (CellCount() > 0)
        if (!Release(Edge::End)) return false;
    return true;
}

}  // namespace Brindle
