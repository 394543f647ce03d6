/*
 * Builds small trees of boxes under layout groups and compares the resulting positions and sizes
 * with sums done by hand. Most checks wait a frame for the layout to run; one calls
 * Layout::Rebuild itself. Positions are those of a box's pivot, relative to its parent.
 */
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/SizeFitter.h"
#include "engine/ui/layout/StackLayoutGroup.h"
#include "tests/support/UiWorld.h"

namespace {

UiRect& Box(Object& parent, Vec2 size) {
    return UiRect::Create(parent, "box", {}, size);
}

Vec2 Place(const UiRect& rect) {
    return rect.Owner().LocalPosition();
}

TEST(Layout, ARowCentresItsShownChildrenAndClosesRanks) {
    UiWorld world;
    Object& row = Box(world.canvas, {300, 100}).Owner().Add<HorizontalLayoutGroup>(10).Owner();
    // The row is 40 + 50 + 60 wide plus two gaps of 10, 170 in all, so it starts at -85 and the
    // left box has its middle at -65. The right box starts at 25, and its pivot is its lower left
    // corner. Without the middle box the row is 110 wide and starts at -55.
    const UiRect& left = Box(row, {40, 20});
    const UiRect& middle = Box(row, {50, 20});
    const UiRect& right = Box(row, {60, 40}).SetPivot(Anchor::kBottomLeft);
    const UiRect& backdrop = Box(row, {9, 9});
    backdrop.Owner().Add<LayoutElement>().ignoreLayout = true;
    world.Frames();
    EXPECT_EQ(Place(left), Vec2(-65, 0));
    EXPECT_EQ(Place(right), Vec2(25, -20));
    EXPECT_EQ(Place(backdrop), Vec2(0, 0));

    middle.Owner().SetActive(false);
    world.Frames();
    EXPECT_EQ(Place(left), Vec2(-35, 0));
}

TEST(Layout, AFittedColumnGrowsToWrappedTextInOneRebuildEvenWhileHidden) {
    UiWorld world;
    UiRect& column = Box(world.canvas, {70, 0});
    column.Owner().SetActive(false);
    column.Owner().Add<SizeFitter>(SizeFitter::Fit::Height);
    auto& group = column.Owner().Add<VerticalLayoutGroup>(5);
    group.padding = {10, 1, 10, 2};
    group.controlWidth = group.controlHeight = true;
    const Label& label = Label::Create(column.Owner(), "ab cd ef", {.size = 20, .wrap = true});
    Box(column.Owner(), {}).Owner().Add<LayoutElement>(Vec2(LayoutElement::kUnset, 30));

    // The width has to be settled before the height: 70 less 10 on either side leaves 50, which
    // breaks the text into two lines, 44 high together.
    Layout::Rebuild(column.Owner());
    EXPECT_NEAR(glm::distance(label.GetRect().Size(), {50, 44}), 0, 0.01f);
    EXPECT_NEAR(column.Size().y, 1 + 44 + 5 + 30 + 2, 0.01f);
}

TEST(Layout, AGridFillsRowByRowWithFixedOrFittingColumns) {
    UiWorld world;
    UiRect& rect = Box(world.canvas, {110, 0}).SetPivot(Anchor::kTop);
    auto& grid = rect.Owner().Add<GridLayoutGroup>(Vec2(30, 20), 2, Vec2(10, 5));
    rect.Owner().Add<SizeFitter>(SizeFitter::Fit::Height);
    for (int i = 0; i < 4; ++i) Box(rect.Owner(), {});
    const UiRect& fifth = Box(rect.Owner(), {});
    world.Frames();
    // Two columns are 70 wide and start at -35, so the first has its middle at -20. The third row
    // starts 2 * 25 below the top, and its middle is 10 lower.
    EXPECT_EQ(Place(fifth), Vec2(-20, -60));
    EXPECT_EQ(rect.Size(), Vec2(110, 70));

    // Now 3 * 30 + 2 * 10 = 110 just fits, so the fifth box becomes the second one in row two.
    grid.constraint = GridLayoutGroup::Constraint::Flexible;
    world.Frames();
    EXPECT_EQ(Place(fifth), Vec2(0, -35));
    EXPECT_EQ(fifth.Size(), Vec2(30, 20));
}

}  // namespace
