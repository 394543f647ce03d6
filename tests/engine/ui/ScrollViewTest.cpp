/*
 * Checks scrolling by drag, fling, wheel, scrollbar and code, and a list that reuses its cells.
 * The fixture holds a view of 400 by 500 with content 2500 high, so there are 2000 units to
 * scroll. Input goes through the simulated pointer and wheel, and the tests read the content's
 * position, the view's velocity and the size of the bars. A position of 0 is the start, and it
 * grows as the content moves up.
 */
#include <gmock/gmock.h>

#include "engine/ui/scroll/ListView.h"
#include "engine/ui/scroll/Scrollbar.h"
#include "tests/support/UiWorld.h"

namespace {

class ScrollViewTest : public testing::Test {
protected:
    ScrollViewTest() { view.content->SetSizeDelta({0, 2500}); }
    float Scrolled() const { return view.content->AnchoredPosition().y; }

    // Has to stand before the view, which is created on this world's canvas.
    UiWorld world;
    ScrollView& view = ScrollView::Create(world.canvas, "view", {}, {400, 500});
};

TEST_F(ScrollViewTest, PastTheEndItStretchesStopsOrGoesOn) {
    struct Case {
        MovementType type;
        float held;
        float atRest;
    };
    // Each case starts where the one before came to rest, so Unrestricted, which stays at -100,
    // has to be last. The elastic value is 500 * (1 - 1 / (100 * 0.55 / 500 + 1)) = 49.55: the
    // further the pull, the less the content follows.
    const Case cases[] = {{MovementType::Elastic, -49.55f, 0},
                          {MovementType::Clamped, 0, 0},
                          {MovementType::Unrestricted, -100, -100}};
    // Without inertia the release adds no glide, so what is measured is the springing back alone.
    view.inertia = false;
    for (const Case& test : cases) {
        view.movementType = test.type;
        world.Drag({30, -100});
        EXPECT_NEAR(Scrolled(), test.held, 0.01f);
        EXPECT_EQ(view.content->AnchoredPosition().x, 0);
        world.Release();
        world.Wait(1.5f);
        EXPECT_NEAR(Scrolled(), test.atRest, 0.002f);
        EXPECT_EQ(view.velocity, Vec2(0));
    }
}

TEST_F(ScrollViewTest, AFlingDecaysAndOnlyTheLeftButtonCatchesIt) {
    // 500 units in 30 frames, which is half a second, make 1000 a second.
    world.Drag({0, 500}, 30);
    EXPECT_NEAR(view.velocity.y, 1000, 10);
    const float speed = view.velocity.y;
    world.Release();
    Input::Get().FeedButton(MouseButton::Right, true);
    world.Move(UiWorld::kCenter);
    world.Move(UiWorld::kCenter - Vec2(0, 100));
    // Together with the release and the two moves this makes a second, after which 0.135 of the
    // speed is left. The content has glided some 425 units beyond the 500 it was dragged.
    world.Frames(57);
    EXPECT_NEAR(view.velocity.y, speed * 0.135f, 0.1f);
    EXPECT_NEAR(Scrolled(), 925, 10);

    world.Press(UiWorld::kCenter);
    EXPECT_EQ(view.velocity, Vec2(0));
}

TEST_F(ScrollViewTest, TheWheelScrollsItsOneAxisAndListenersHearOnlyOfChanges) {
    // Lets the view settle before anybody listens, so that its first layout is not heard as a
    // change.
    world.Frames();
    std::vector<float> heard;
    view.onValueChanged.Add([&](Vec2 position) { heard.push_back(position.y); });
    view.scrollSensitivity = 100;
    view.movementType = MovementType::Clamped;
    world.Wheel(-2);
    world.Frames(5);
    // The view scrolls just one way, so the larger sideways 3 counts instead of the 1: 200 + 300 =
    // 500 of 2000 is 0.25.
    world.Wheel(1, 3);
    world.Wheel(-99);
    // Already at the end, so this is not a change and is not heard, like the idle frames before.
    world.Wheel(-1);
    EXPECT_THAT(heard, testing::ElementsAre(0.1f, 0.25f, 1));
}

TEST_F(ScrollViewTest, ItKeepsItsPlaceInADialogThatIsScaledToNothingOrHiddenMidDrag) {
    // At scale 0 the view has no size on the screen, so the position must not be worked out from
    // there.
    view.Owner().SetScale(0);
    view.SetVerticalNormalizedPosition(0.5f);
    world.Frames(5);
    EXPECT_EQ(Scrolled(), 1000);

    view.Owner().SetScale(1);
    view.ScrollToStart();
    world.Drag({0, -100});
    // Hiding has to end the drag. Otherwise the content would still count as held when it is shown
    // again and would not spring back.
    view.Owner().SetActive(false);
    world.Release();
    view.Owner().SetActive(true);
    world.Wait(1.5f);
    EXPECT_NEAR(Scrolled(), 0, 0.002f);
}

TEST_F(ScrollViewTest, AScrollbarMovesItAndTakesRoomOnlyWhileThereIsSomethingToScroll) {
    Scrollbar& bar = Scrollbar::Create(view.Owner(), kVertical, 20, "track", "handle");
    view.SetScrollbar(kVertical, &bar);
    view.barSettings[kVertical] = {ScrollbarVisibility::AutoHideAndExpandViewport, 4};
    world.Frames();
    // The bar takes 20 and its gap 4, which leaves 376. The handle is 500 / 2500 = 0.2 of the
    // track, 100 long.
    EXPECT_EQ(view.ViewRect().Size(), Vec2(376, 500));
    EXPECT_FLOAT_EQ(bar.Size(), 0.2f);

    const Vec2 onHandle = UiWorld::kCenter + Vec2(190, 240);
    world.Press(onHandle);
    // The handle can travel 500 - 100 = 400, so moving it by 100 scrolls a quarter of 2000.
    world.Move(onHandle - Vec2(0, 100));
    world.Release();
    EXPECT_NEAR(Scrolled(), 500, 0.01f);
    // A tap on the track near its lower end brings the handle there, as far as it can go.
    world.Tap(onHandle - Vec2(0, 480));
    EXPECT_NEAR(Scrolled(), 2000, 0.01f);

    view.content->SetSizeDelta({0, 300});
    world.Frames();
    EXPECT_FALSE(bar.Owner().IsActiveSelf());
    EXPECT_EQ(view.ViewRect().Size(), Vec2(400, 500));
}

TEST_F(ScrollViewTest, OneScrollbarCanMakeTheOtherNecessaryAndTheyLeaveTheCornerFree) {
    view.horizontal = true;
    // A height of 490 fits in 500, but the lower bar leaves just 480. So the other bar is needed
    // too, and the view is 380 by 480.
    view.content->SetAnchor(Anchor::kTopLeft).SetPivot(Anchor::kTopLeft).SetSizeDelta({760, 490});
    for (const Axis axis : kAxes) {
        view.SetScrollbar(axis, &Scrollbar::Create(view.Owner(), axis, 20, "track", "handle"));
        view.barSettings[axis].visibility = ScrollbarVisibility::AutoHideAndExpandViewport;
    }
    world.Frames();
    const Scrollbar& across = *view.GetScrollbar(kHorizontal);
    const Scrollbar& down = *view.GetScrollbar(kVertical);
    const Vec2 corner = UiWorld::kCenter + Vec2(180, -230);
    EXPECT_EQ(view.ViewRect().Size(), Vec2(380, 480));
    EXPECT_EQ(across.GetRect().ScreenBounds().max, corner);
    EXPECT_EQ(down.GetRect().ScreenBounds().min, corner);
    EXPECT_FLOAT_EQ(across.Size(), 0.5f);

    const Vec2 onHandle = corner + Vec2(-300, -10);
    world.Press(onHandle);
    // The handle is half of 380, so it has 190 to travel. Moving it by 95 scrolls half of 760 -
    // 380 = 380, which is 190.
    world.Move(onHandle + Vec2(95, 0));
    world.Release();
    EXPECT_NEAR(view.content->AnchoredPosition().x, -190, 0.01f);
    EXPECT_EQ(Scrolled(), 0);
    world.Wheel(0, -1);
    // One notch sideways adds 60 to the 190.
    EXPECT_NEAR(across.Value(), 250.0f / 380, 0.001f);

    // 470 fits even above the lower bar, so the upright one goes and the lower one gets the full
    // width.
    view.content->SetSizeDelta({760, 470});
    world.Frames();
    EXPECT_FALSE(down.Owner().IsActiveSelf());
    EXPECT_EQ(across.GetRect().Size().x, 400);
}

TEST(ListView, ShowsTheRowsInSightWithReusedCellsAndReloadsAtItsStart) {
    struct Source : ListDataSource {
        int GetNumberOfCells(ListView&) override { return count; }
        float GetCellViewSize(ListView&, int row) override { return row == 0 ? 200 : 100; }
        ListCell& GetCellView(ListView& list, int row) override {
            // May be a cell that showed another row before, so the source has to set its contents
            // anew each time. Here that is the name, by which the test tells the rows apart.
            auto& cell = list.GetCellView<ListCell>();
            cell.Owner().SetName(std::to_string(row));
            return cell;
        }
        int count = 500;
    } source;
    UiWorld world;
    auto& list = ScrollView::Create<ListView>(world.canvas, "list", {}, {400, 300});
    const auto rowsByTop = [&] {
        std::map<std::string, float> rows;
        // Maps each row's name to the distance of its top below the top of the list, which lies
        // 150 above the centre.
        for (const ListCell* cell : list.Owner().GetAllBelow<ListCell>())
            rows[cell->Owner().Name()] =
                UiWorld::kCenter.y + 150 - cell->Owner().GetRect()->ScreenBounds().max.y;
        return rows;
    };
    using Rows = std::map<std::string, float>;

    list.SetDataSource(source);
    world.Frames();
    // Row 2 would start at 300, exactly at the lower edge, and so gets no cell.
    EXPECT_EQ(rowsByTop(), (Rows{{"0", 0}, {"1", 200}}));
    for (int i = 0; i < 101; ++i) world.Wheel(-1);
    // 101 notches of 60 make 6060. Row 59 starts at 200 + 58 * 100 = 6000, so it is 60 above the
    // edge.
    EXPECT_EQ(rowsByTop(), (Rows{{"59", -60}, {"60", 40}, {"61", 140}, {"62", 240}}));
    // Had cells not been reused, the many rows passed on the way would have left more children
    // behind.
    EXPECT_EQ(list.content->Owner().Children().size(), 4u);

    source.count = 1;
    list.ReloadData();
    EXPECT_EQ(rowsByTop(), (Rows{{"0", 0}}));
}

}  // namespace
