#pragma once

#include "engine/ui/layout/LayoutGroup.h"

// Gives its children cells of one size, row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount };

    explicit GridLayoutGroup(Vec2 cellSize, int columns, Vec2 spacing = {});

    Vec2 PreferredSize() const override;
    bool Apply() override;

    Vec2 cellSize;
    Vec2 spacing;
    // A flexible grid has as many columns as fit its width.
    Constraint constraint = Constraint::FixedColumnCount;
    int constraintCount;

private:
    int Columns() const;
};
