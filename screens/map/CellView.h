#pragma once

#include <array>
#include <span>

#include "engine/ui/scroll/ListView.h"

class IncompleteLevel;
struct LevelData;

// A row of the list of levels to replay.
class CellView : public ListCell {
public:
    static constexpr int kNumberOfCellsPerRow = 4;
    static constexpr float kHeight = 100;

    // The slots past the end of `levels` are hidden.
    void SetData(std::span<const LevelData* const> levels, int startingIndex);

private:
    void OnCreate() override;

    std::array<Handle<IncompleteLevel>, kNumberOfCellsPerRow> rowCellViews;
};
