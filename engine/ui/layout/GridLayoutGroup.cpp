/*
 * Lays out cells of one size in rows. Columns gives PreferredSize and Apply the same column count,
 * so the block that is measured is the one that gets placed.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

GridLayoutGroup::GridLayoutGroup(Vec2 cellSize, int columns, Vec2 spacing)
    : cellSize(cellSize), spacing(spacing), constraintCount(columns) {
    childAlignment = Anchor::kTop;
}

Vec2 GridLayoutGroup::PreferredSize() const {
    const int columns = Columns();
    // The division rounds up: 7 members in 3 columns take (7 + 2) / 3 = 3 rows.
    const Vec2 cells(columns, (MemberCount() + columns - 1) / columns);
    return glm::max(cells * (cellSize + spacing) - spacing, 0.0f) + padding.Size();
}

bool GridLayoutGroup::Apply() {
    const int columns = Columns();
    const Vec2 origin = AlignedStart(PreferredSize() - padding.Size());
    bool changed = false;
    int index = 0;
    for (const Object* child : Owner().Children()) {
        UiRect* member = Member(*child);
        if (!member) continue;
        const Vec2 cell(index % columns, index / columns);
        if (Place(*member, origin + cell * (cellSize + spacing), cellSize)) changed = true;
        ++index;
    }
    return changed;
}

int GridLayoutGroup::Columns() const {
    const float pitch = cellSize.x + spacing.x;
    if (constraint == Constraint::FixedColumnCount || pitch <= 0) return std::max(constraintCount, 1);
    // The last column needs no gap, so one is added to the width: 320 wide with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3.
    return std::max(static_cast<int>((InnerSize().x + spacing.x) / pitch), 1);
}
