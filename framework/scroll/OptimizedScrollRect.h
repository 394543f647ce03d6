#pragma once

#include <functional>

#include "engine/ui/scroll/ScrollView.h"

namespace Brindle {

// A vertical list, possibly endless, that holds only the cells near its view. As the content moves it adds
// and removes whole lines at both ends, and it estimates the whole list from the cells that are present.
//
// The content needs a vertical or grid layout group and a size fitter, with its pivot at the top (at the
// bottom for `reverseDirection`). Set the three delegates and `totalCount`, then fill it.
class OptimizedScrollRect : public ScrollView {
public:
    // Shows the list from cell `offset` on, at the top of the view; reversed, from its end at the bottom.
    void RefillCells(int offset = 0);
    // Shows the other end of the list, less `offset` cells, at the other edge of the view.
    void RefillCellsFromEnd(int offset = 0);
    // After the data or `totalCount` has changed.
    void RefreshCells();
    void ClearCells();
    // Glides until the cell is at the top of the view (reversed, at the bottom) or the list has ended.
    void SrollToCell(int index, float speed);

    // The present cells are those from the start up to but not including the end.
    int ItemTypeStart() const { return itemTypeStart; }
    int ItemTypeEnd() const { return itemTypeEnd; }

    // Gives a new or pooled cell.
    std::function<UiRect*()> OnInstantiate;
    std::function<void(Object& cell, int index)> OnUpdateItemInfo;
    // Must take the cell out of the content before it returns.
    std::function<void(Object& cell)> OnRelease;

    // Negative for a list without end in either direction.
    int totalCount = 0;
    // How far past the view a line must be to be removed. It grows to suit the lines that are added.
    float threshold = 0;
    // Holds the list at its end, as a chat does.
    bool reverseDirection = false;

private:
    enum class Edge { Start, End };
    // Returns the height of the line that it added or removed, or 0.
    using Step = float (OptimizedScrollRect::*)(Edge);

    void OnContentMoved() override;
    Rect Limits() const override;
    std::optional<Rect> WholeBounds() const override;

    bool CanChangeCells() const;
    bool HasMore(Edge edge) const;
    int CellCount() const;
    Object& CellAt(Edge edge) const;
    int CellsPerLine();
    float GetSize(const UiRect& item) const;

    void Refill(int offset, Edge growing, bool toFarEdge);
    bool UpdateItems();
    bool SkipLines();
    float Repeat(Step step, Edge edge, float distance);
    float AddLine(Edge edge);
    float RemoveLine(Edge edge);
    void Compensate(Edge edge, float growth);
    UiRect* InstantiateNextItem(int index);
    void UpdateCellInfo();
    bool Release(Edge edge);
    bool ReleaseAll();

    // In OptimizedScrollRectGlide.cpp.
    Routine CoScrollToCell(int index, float speed);
    bool GlideStep(int index, float step);
    std::optional<float> DistanceToCell(int index);
    Rect GetBounds4Item(int index) const;

    int itemTypeStart = 0;
    int itemTypeEnd = 0;
    // 0 until it has been looked up.
    int contentConstraintCount = 0;
};

}  // namespace Brindle
