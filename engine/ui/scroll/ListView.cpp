/*
 * Keeps cells only for the rows that the view touches. ReloadData asks the source for all heights
 * and stores each row's top and bottom; OnContentMoved then finds the rows in sight, and KeepOnly
 * and Show move cells between the spares and the shown.
 */
#include "engine/ui/scroll/ListView.h"

void ListView::SetDataSource(ListDataSource& value) {
    source = &value;
    loaded = false;
}

void ListView::ReloadData() {
    if (!source) return;
    loaded = true;
    // Hands every shown cell to the spares, since their row numbers belong to the old data.
    KeepOnly(0, 0);
    rows.clear();
    const int count = source->GetNumberOfCells(*this);
    for (int row = 0; row < count; ++row) {
        const float top = rows.empty() ? margin : rows.back().bottom + spacing;
        rows.push_back({top, top + source->GetCellViewSize(*this, row)});
    }

    StopMovement();
    content->SetSizeDelta({0, rows.empty() ? 0 : rows.back().bottom + margin});
    ShiftContent(-content->AnchoredPosition());
    OnContentMoved();
}

void ListView::LateUpdate() {
    if (!loaded) ReloadData();
    ScrollView::LateUpdate();
    // The view may have changed its size.
    if (content) OnContentMoved();
}

void ListView::OnContentMoved() {
    const float top = content->AnchoredPosition().y;
    const float bottom = top + ViewRect().Size().y;
    const auto rowsWhere = [this](auto test) {
        // A binary search, which relies on tops and bottoms never decreasing from row to row, so
        // sizes and spacing must not break that order.
        return static_cast<int>(std::partition_point(rows.begin(), rows.end(), test) - rows.begin());
    };
    const int first = rowsWhere([top](const Row& row) { return row.bottom <= top; });
    const int end = rowsWhere([bottom](const Row& row) { return row.top < bottom; });

    // Comes before Show, so that cells which just left the view can serve the rows coming in.
    KeepOnly(first, end);
    for (int row = first; row < end; ++row)
        if (std::none_of(shown.begin(), shown.end(),
                         [row](const ShownCell& cell) { return cell.row == row; }))
            Show(row);
}

Object& ListView::NewCellObject() {
    return UiRect::Create(content->Owner(), "Cell").SetAnchors(Anchor::kTopLeft, Anchor::kTopRight).Owner();
}

void ListView::Show(int row) {
    const auto [top, bottom] = rows[row];
    ListCell& cell = source->GetCellView(*this, row);
    // GetCellView leaves the cell it picks among the spares; taking it out here keeps it from
    // being given to a second row.
    std::erase(spares, &cell);
    shown.push_back({row, cell});
    UiRect::Of(cell.Owner()).SetSizeDelta({0, bottom - top}).SetAnchoredPosition({0, -(top + bottom) / 2});
    cell.Owner().SetActive(true);
}

void ListView::KeepOnly(int firstRow, int endRow) {
    std::erase_if(shown, [&](const ShownCell& entry) {
        if (entry.row >= firstRow && entry.row < endRow) return false;
        if (entry.cell) {
            entry.cell->Owner().SetActive(false);
            spares.push_back(entry.cell);
        }
        return true;
    });
}
