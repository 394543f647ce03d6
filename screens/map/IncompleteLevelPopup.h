#pragma once

#include <vector>

#include "engine/ui/scroll/ListView.h"
#include "widgets/Dialog.h"

struct LevelData;

// Lists the levels that were cleared with fewer than three stars, and starts the one that is tapped. It takes
// no parameter and gives no result.
class IncompleteLevelPopup : public Dialog, private ListDataSource {
public:
    void OnWillEnter(const std::any& param) override;
    void OnClickLevel(int levelNumber);

private:
    void BuildLayout() override;
    void LoadData();

    int GetNumberOfCells(ListView& list) override;
    float GetCellViewSize(ListView& list, int dataIndex) override;
    ListCell& GetCellView(ListView& list, int dataIndex) override;

    Handle<Label> incompleteLevelCount;
    Handle<Object> allThreeStarsText;
    Handle<ListView> scroller;
    std::vector<const LevelData*> data;
};
