#pragma once

#include <vector>

#include "engine/ui/scroll/ScrollView.h"

class ListView;

// The base of what a list view shows in a row. Build its parts in OnCreate; its rectangle is as wide as the
// list and as high as the row.
class ListCell : public Component {};

// Tells a list view what it holds.
class ListDataSource {
public:
    virtual ~ListDataSource() = default;
    virtual int GetNumberOfCells(ListView& scroller) = 0;
    virtual float GetCellViewSize(ListView& scroller, int dataIndex) = 0;
    // Takes a cell from `scroller.GetCellView<T>()`, fills it and returns it.
    virtual ListCell& GetCellView(ListView& scroller, int dataIndex) = 0;
};

// A vertical list that has cells only for the rows in sight, and reuses those that scroll out. Make one with
// `ScrollView::Create<ListView>(…)`.
class ListView : public ScrollView {
public:
    // The source must last as long as the list. It is first asked in the next frame, or by ReloadData.
    void SetDataSource(ListDataSource& value);
    // Asks the source for everything anew and scrolls to the start.
    void ReloadData();

    // For the data source: a spare cell of that type, or a new one.
    template <class Cell>
    Cell& GetCellView() {
        for (const Handle<ListCell>& spare : spares)
            if (auto* cell = dynamic_cast<Cell*>(spare.Get())) return *cell;
        return NewCellObject().Add<Cell>();
    }

    // Between rows, and before the first and after the last. They count from the next reload.
    float spacing = 0;
    float margin = 0;

private:
    struct Row {
        float top;
        float bottom;
    };

    struct ShownCell {
        int row;
        Handle<ListCell> cell;
    };

    void LateUpdate() override;
    void OnContentMoved() override;
    Object& NewCellObject();
    void Show(int row);
    void KeepOnly(int firstRow, int endRow);

    ListDataSource* source = nullptr;
    bool loaded = false;
    // Measured down from the top of the content.
    std::vector<Row> rows;
    std::vector<ShownCell> shown;
    std::vector<Handle<ListCell>> spares;
};
