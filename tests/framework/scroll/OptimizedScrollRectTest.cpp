/*
 * Checks a scroll list that keeps cells just for the lines in and near its view, whatever the
 * total count. Each test fills a List, moves it by finger, wheel, scrollbar or glide, lets the
 * world run, and then compares two things: the range of indices present and how far a given cell
 * is below the view's top. The delegates that List installs name each cell after its index, which
 * ties the two together.
 */
#include "framework/scroll/OptimizedScrollRect.h"

#include <gmock/gmock.h>

#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/SizeFitter.h"
#include "engine/ui/layout/StackLayoutGroup.h"
#include "engine/ui/scroll/Scrollbar.h"
#include "tests/support/UiWorld.h"

namespace Brindle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A view 500 high onto lines of 100, whose cells are named after their indices.
struct List {
    explicit List(int count, int columns = 1, WorldSetup setup = {}) : world(std::move(setup)) {
        if (columns == 1) {
            view.StackContent(0);
        } else {
            Content().Add<GridLayoutGroup>(Vec2(100), columns);
            Content().Add<SizeFitter>(SizeFitter::Fit::Height);
        }
        view.totalCount = count;
        view.scrollSensitivity = 100;
        // The cell starts out on the canvas with the name "new". The view moves it under the
        // content, and OnUpdateItemInfo then gives it its index as a name.
        view.OnInstantiate = [this] {
            ++made;
            return &UiRect::Create(world.canvas, "new", {}, {100, 100});
        };
        view.OnUpdateItemInfo = [](Object& cell, int index) { cell.SetName(std::to_string(index)); };
        view.OnRelease = [](Object& cell) { cell.Destroy(); };
    }

    Object& Content() const { return view.content->Owner(); }
    // Returns the first index and the one past the last. It also fails the test unless the
    // content's children are exactly these cells in this order.
    std::pair<int, int> Window() const {
        int index = view.ItemTypeStart();
        for (const Object* cell : Content().Children()) EXPECT_EQ(cell->Name(), std::to_string(index++));
        EXPECT_EQ(index, view.ItemTypeEnd());
        return {view.ItemTypeStart(), view.ItemTypeEnd()};
    }
    // How far the cell's top is below the view's, to a tenth; NaN when it is not present.
    float TopOf(int index) const {
        const Object* cell = Content().Find(std::to_string(index));
        // NaN equals nothing, so asking for an absent cell fails the comparison in the test.
        if (!cell) return NAN;
        // The view is 500 high and centred, so its top is 250 above the centre.
        return std::round((UiWorld::kCenter.y + 250 - cell->GetRect()->ScreenBounds().max.y) * 10) / 10;
    }

    // `view` is created on the world's canvas, so `world` has to be declared first.
    UiWorld world;
    OptimizedScrollRect& view = ScrollView::Create<OptimizedScrollRect>(world.canvas, "list", {}, {400, 500});
    int made = 0;
};

TEST(OptimizedScrollRect, FillsJustTheViewFromEitherEndInEitherDirection) {
    struct Case {
        bool reversed;
        bool fromEnd;
        int first;
    };
    // An offset counted from the far end leaves that many cells beyond the window: 100 - 10 = 90
    // is its end, and five lines of 100 fill the view, so it starts at 85. Reversing the direction
    // swaps which call counts from which end.
    for (const Case& test :
         {Case{false, false, 10}, {false, true, 85}, {true, false, 85}, {true, true, 10}}) {
        List list(100);
        list.view.reverseDirection = test.reversed;
        // A reversed list is pinned at its bottom edge, so that it grows upwards.
        if (test.reversed)
            list.view.content->SetAnchors(Anchor::kBottomLeft, Anchor::kBottomRight)
                .SetPivot(Anchor::kBottom);
        test.fromEnd ? list.view.RefillCellsFromEnd(10) : list.view.RefillCells(10);
        EXPECT_EQ(list.Window(), std::pair(test.first, test.first + 5));
        EXPECT_EQ(list.TopOf(test.first), 0);

        // The cells that stay follow the finger exactly, whatever comes and goes around them.
        list.world.Drag({0, -350}, 7);
        EXPECT_EQ(list.TopOf(test.first), 350);
        list.world.Move(Input::Get().Pointer() + Vec2(0, 700));
        EXPECT_EQ(list.TopOf(test.first + 4), 50);
        // The net move is 350 upwards, which takes cell first + 4 from 400 to 50. Cell first + 2
        // is just out of view and is still kept, while first + 8, at 450, is the last one needed.
        EXPECT_EQ(list.Window(), std::pair(test.first + 2, test.first + 9));
    }
}

TEST(OptimizedScrollRect, TheWheelReachesBothEndsAndComesToRestOnThem) {
    for (const MovementType type : {MovementType::Elastic, MovementType::Clamped}) {
        List list(30);
        list.view.movementType = type;
        list.view.RefillCells();
        for (int i = 0; i < 5; ++i) list.world.Wheel(-9);
        // Gives an elastic list time to spring back from beyond the end.
        list.world.Wait(2);
        // With 30 cells and five in view, 25 is the topmost at the end. The normalized position is
        // 1 there and 0 at the start.
        EXPECT_EQ(list.TopOf(25), 0);
        EXPECT_NEAR(list.view.NormalizedPosition().y, 1, 0.001f);

        list.world.Wheel(60);
        list.world.Wait(2);
        EXPECT_EQ(list.TopOf(0), 0);
        EXPECT_EQ(list.TopOf(4), 400);

        // Across the list there is nowhere to go.
        list.view.SetNormalizedPosition({1, 1});
        EXPECT_EQ(list.TopOf(25), 0);
        EXPECT_EQ(list.view.content->AnchoredPosition().x, 0);
        EXPECT_EQ(list.view.NormalizedPosition(), Vec2(0, 1));
    }
}

TEST(OptimizedScrollRect, AMillionCellsAreCrossedByScrollbarWithoutMakingThoseBetween) {
    List list(1'000'000);
    list.Content().Get<VerticalLayoutGroup>()->spacing = 10;
    Scrollbar& bar = Scrollbar::Create(list.view.Owner(), kVertical, 20, "track", "handle");
    list.view.SetScrollbar(kVertical, &bar);
    list.view.RefillCells();
    list.world.Frames();

    // The bar is 20 wide along the right edge of a view 400 wide, so its middle is at 190. A press
    // halfway down the track jumps to the middle of the list.
    list.world.Press(UiWorld::kCenter + Vec2(190, 0));
    EXPECT_NEAR(list.Window().first, 500'000, 10);
    EXPECT_NEAR(bar.Value(), 0.5f, 0.001f);
    list.world.Move({0, 0});
    list.world.Wait(1);
    // At 110 a line the list is about 110,000,000 long, where neighbouring floats are 8 apart. An
    // offset measured from the first cell could not give this exact distance.
    EXPECT_EQ(list.TopOf(999'999), 400);
    list.world.Move({0, 2000});
    list.world.Wait(1);
    EXPECT_EQ(list.TopOf(0), 0);
    // The list has stood at four places with at least five cells at each, so fewer than 15 made
    // means that cells are handed on from one place to the next.
    EXPECT_LT(list.made, 15);
}

TEST(OptimizedScrollRect, AnEndlessGridRunsIntoNegativeIndicesByWholeLines) {
    // A count of -1 means a list without ends.
    List list(-1, 3);
    list.view.RefillCells();
    list.world.Drag({0, -400}, 10);
    list.world.Release();
    for (int frame = 0; frame < 120; ++frame) {
        list.world.Frames();
        const auto [start, end] = list.Window();
        // A multiple of 3 leaves no remainder even when negative, so the test holds on both sides
        // of 0. The limit of 24 cells is eight lines.
        ASSERT_TRUE(start % 3 == 0 && end % 3 == 0 && end - start <= 24) << start << " " << end;
    }
    EXPECT_LT(list.Window().second, -15);
    // Without ends there is no real position, so the middle is reported.
    EXPECT_EQ(list.view.NormalizedPosition(), Vec2(0.5f));
}

TEST(OptimizedScrollRect, AGridFilledFromMidLineWarnsAndNeverShowsItsFirstCell) {
    List list(100, 3);
    // Lines of three counted from 4 are 4 to 6 and, before that, 1 to 3. Another step back would
    // pass 0, so cell 0 has no line to appear in.
    list.view.RefillCells(4);
    EXPECT_THAT(list.world.log->Take(LogLevel::Warning), ElementsAre(HasSubstr("in the first line")));
    list.view.SrollToCell(0, 1000);
    list.world.Wheel(5);
    list.world.Wait(2);
    EXPECT_EQ(list.Window().first, 1);
    EXPECT_EQ(list.TopOf(3), 0);
}

TEST(OptimizedScrollRect, ARefreshDropsTheCellsPastANewEnd) {
    List list(100);
    list.view.RefillCells(50);
    // Window() compares names, so it fails unless the refresh updates the cells that stay.
    list.Content().Children()[0]->SetName("stale");
    list.view.totalCount = 53;
    list.view.RefreshCells();
    EXPECT_EQ(list.Window(), std::pair(50, 53));
    // The new end is before the whole window, which falls back to the last cell there is.
    list.view.totalCount = 20;
    list.view.RefreshCells();
    EXPECT_EQ(list.Window(), std::pair(19, 20));
    list.view.ClearCells();
    EXPECT_EQ(list.Window(), std::pair(0, 0));
    EXPECT_EQ(list.view.totalCount, 0);
}

TEST(OptimizedScrollRect, GlidesToACellAtAnySpeedButNotPastTheEnd) {
    struct Case {
        int index;
        float speed;
        float top;
    };
    for (const MovementType type : {MovementType::Elastic, MovementType::Clamped}) {
        List list(1000);
        list.view.movementType = type;
        list.view.RefillCells();
        // At a speed of 1e6 a single frame would carry the list far past its target, where it must
        // stop exactly. Cell 999 can rise no higher than the last line, 400 below the top.
        for (const Case& test :
             {Case{20, 1500, 0}, {3, 1500, 0}, {990, 1e6f, 0}, {999, 700, 400}, {0, 1e6f, 0}}) {
            list.view.SrollToCell(test.index, test.speed);
            list.world.Wait(3);
            EXPECT_EQ(list.TopOf(test.index), test.top) << test.index;
        }
        // Indices end at 999 and a speed must be above 0; either mistake gives a warning and no
        // glide.
        list.view.SrollToCell(1000, 1);
        list.view.SrollToCell(1, 0);
        EXPECT_THAT(list.world.log->Take(LogLevel::Warning),
                    ElementsAre("invalid index 1000", "invalid speed 0"));
    }
}

TEST(OptimizedScrollRect, BrokenDelegatesAreErrorsThatStopTheFill) {
    List list(100);
    list.view.RefillCells();
    // A cell counts as released once it has left the content, and this delegate leaves it there.
    list.view.OnRelease = [](Object&) {};
    list.view.RefillCells(50);
    // A refill gives up cells from the last one backwards, so it stops at 4, while scrolling down
    // gives them up from the first.
    EXPECT_THAT(list.world.TakeErrors(), ElementsAre(HasSubstr("OnRelease left the cell '4'")));
    list.world.Wheel(-3);
    EXPECT_THAT(list.world.TakeErrors(), ElementsAre(HasSubstr("OnRelease left the cell '0'")));
    list.view.OnInstantiate = nullptr;
    list.view.RefillCells();
    EXPECT_THAT(list.world.TakeErrors(), ElementsAre(HasSubstr("without OnInstantiate")));
    // The missing delegate is noticed before any cell is touched, so the window is still what the
    // wheel left.
    EXPECT_EQ(list.Window(), std::pair(0, 8));
    list.view.ClearCells();
    EXPECT_THAT(list.world.TakeErrors(), ElementsAre(HasSubstr("OnRelease left the cell '7'")));
    EXPECT_EQ(list.Window(), std::pair(0, 8));
}

TEST(OptimizedScrollRect, MakesNoCellsWhileTheSceneIsEdited) {
    List list(100, 1, {.isEditing = true});
    list.view.RefillCells();
    list.world.Wheel(-3);
    EXPECT_EQ(list.made, 0);
}

}  // namespace
}  // namespace Brindle
