/*
 * Checks BRHorizontalScrollRectSnap, which brings a page to rest in the middle of the view, and
 * BRScrollRectLevel, which builds those pages and their level tiles. Both sit on the same object
 * as the ScrollView. A Rebuild of the grid changes the pages, the snap then follows them, and both
 * report to one Listener. Pages are 400 wide, so page n normally rests at x = -400n.
 */
#include <gmock/gmock.h>

#include "engine/core/Resources.h"
#include "framework/scroll/BRHorizontalScrollRectSnap.h"
#include "framework/scroll/BRScrollRectLevel.h"
#include "tests/support/UiWorld.h"

namespace Brindle {
namespace {

using testing::ElementsAre;

struct Listener : Component, IScrollRectSnap, IScrollRectLevel {
    void OnChangeItem(int index, UiRect&) override { changes.push_back(index); }
    void OnUpdateItem(int index, UiRect& item) override { found[index] = item.Owner().Name(); }
    // Clearing also creates the entry, so the size of `levels` is the number of pages reported. A
    // page has to be reported before its levels, or they would be lost.
    void OnUpdatePage(int page, UiRect&) override { levels[page].clear(); }
    void OnUpdateLevel(int page, int level, UiRect&) override { levels[page].push_back(level); }

    std::vector<int> changes;
    std::map<int, std::string> found;
    std::map<int, std::vector<int>> levels;
};

// A view 600 wide, and a level grid whose pages are 400 wide.
struct Pager {
    explicit Pager(WorldSetup setup = {}) : world(std::move(setup)) {
        // Both templates are registered before the grid is told their names.
        Resources::AddTemplate("Page", [](Object& page) { UiRect::Of(page).SetSize({400, 300}); });
        Resources::AddTemplate("Tile", [](Object& tile) { UiRect::Of(tile).SetSize({50, 50}); });
        snap.eventListener = grid.eventListener = listener.Owner();
        grid.SetPagePrefab("Page");
        grid.SetLevelPrefab("Tile");
        world.Frames();
    }

    float X() const { return view.content->AnchoredPosition().x; }
    const std::vector<Object*>& Pages() const { return view.content->Owner().Children(); }

    UiWorld world;
    Listener& listener = Object::Create("listener").Add<Listener>();
    ScrollView& view = ScrollView::Create(world.canvas, "pager", {}, {600, 400}, kHorizontal);
    BRHorizontalScrollRectSnap& snap = view.Owner().Add<BRHorizontalScrollRectSnap>();
    BRScrollRectLevel& grid = view.Owner().Add<BRScrollRectLevel>();
};

TEST(Pager, AFlickTurnsAPageAndASlowDragSnapsToTheNearest) {
    struct Case {
        int from;
        float way;
        int frames;
        int to;
    };
    // Swiping 40 in five frames turns the page, while 10 in nine does not. A slow drag goes to the
    // nearest page: 200 is exactly half of 400 and stays, 210 moves on. Past either end the pager
    // comes back.
    const Case cases[] = {
        {0, -40, 5, 1},   {1, 40, 5, 0},  {0, -10, 9, 0},  {0, -190, 30, 0}, {0, -200, 30, 0},
        {0, -210, 30, 1}, {2, -40, 5, 2}, {0, 300, 30, 0}, {2, -300, 30, 2},
    };
    for (const Case& test : cases) {
        Pager pager;
        pager.grid.Rebuild(3, 1, 1);
        pager.snap.Move(test.from, true);
        // The jump to the starting page may be reported too, and only the drag's own changes count
        // below.
        pager.listener.changes.clear();
        pager.world.Drag({test.way, 0}, test.frames);
        pager.world.Release();
        pager.world.Frames(20);
        EXPECT_EQ(pager.X(), -400.0f * test.to) << test.way;
        EXPECT_EQ(pager.snap.TargetItem(), nullptr);
        EXPECT_EQ(pager.listener.changes, test.to == test.from ? std::vector<int>{} : std::vector{test.to});
    }
}

TEST(Pager, TheWheelAndCallsGlideByHalvesAndABadIndexChangesNothing) {
    Pager pager;
    // Spreads the pages so that they rest 500 apart, not 400.
    pager.snap.useScreenSpacing = true;
    pager.grid.Rebuild(4, 1, 1);
    EXPECT_EQ(pager.Pages()[0]->GetRect()->ScreenBounds().Center(), UiWorld::kCenter);
    std::vector<int> announced;
    pager.snap.OnChangeItem.Add([&](int index, UiRect&) { announced.push_back(index); });

    pager.world.Wheel(-1);
    // Half of the remaining way is covered at once and half again in each frame: 0, -250, -375,
    // towards -500.
    EXPECT_EQ(pager.X(), -250);
    pager.world.Frames();
    EXPECT_EQ(pager.X(), -375);
    // Counts from page 1, the target of the unfinished glide, so it lands on page 2.
    pager.snap.Next(true);
    EXPECT_EQ(pager.X(), -1000);
    pager.snap.Move(4, true);
    EXPECT_THAT(pager.world.TakeErrors(), ElementsAre(testing::HasSubstr("no page 4")));
    EXPECT_EQ(pager.X(), -1000);
    // Half a notch is remembered but turns nothing yet.
    pager.world.Wheel(0, 0.5f);
    EXPECT_THAT(announced, ElementsAre(1, 2));
    pager.world.Wheel(0, 0.5f);
    EXPECT_THAT(announced, ElementsAre(1, 2, 1)) << "two halves of a notch to the left turn back";
}

TEST(Pager, ContentPulledPastTheFirstPageStillGetsToAnotherInGoodTime) {
    Pager pager;
    pager.grid.Rebuild(3, 1, 1);
    // Starts the glide from 100 beyond the first page, where the content could not rest by itself.
    pager.view.content->SetAnchoredPosition({100, 0});
    pager.snap.Next(false);
    pager.world.Frames(20);
    EXPECT_EQ(pager.X(), -400);
}

TEST(Pager, ARebuildKeepsTheCurrentPageOrTheLastThatRemains) {
    Pager pager;
    pager.grid.Rebuild(4, 1, 1);
    pager.snap.Move(2, true);
    pager.listener.changes.clear();
    pager.grid.Rebuild(4, 2, 1);
    pager.world.Frames();
    // Page 2 is still there, so the position holds and no change is reported.
    EXPECT_EQ(pager.X(), -800);
    pager.grid.Rebuild(2, 2, 1);
    pager.world.Frames();
    EXPECT_EQ(pager.X(), -400);
    // Page 2 is gone and page 1 is the last, which makes a single change.
    EXPECT_THAT(pager.listener.changes, ElementsAre(1));
}

TEST(Pager, ItsIndicatorIsACentredRowThatMarksTheCurrentPage) {
    Pager pager;
    // The two sprites are alike in content, so the comparison below can tell them apart by address
    // alone.
    const Sprite on{.size = {20, 20}};
    const Sprite off{.size = {20, 20}};
    pager.snap.SetIcons(&on, &off);
    pager.snap.SetIndicatorInterval(10);
    pager.grid.Rebuild(7, 1, 1);
    pager.snap.SetItemIndicatorAlign(ITEM_INDICATOR_ALIGN::BOTTOM);
    // Going from seven pages to five must also take away two icons.
    pager.grid.Rebuild(5, 1, 1);
    pager.snap.Move(3, false);

    std::vector<float> places;
    for (const Image* icon : pager.view.Owner().GetAllBelow<Image>()) {
        const Vec2 place = icon->GetRect().ScreenBounds().Center() - UiWorld::kCenter;
        places.push_back(place.x);
        // No frame has run since Move, so the mark changes before the glide does. Icons 20 wide
        // with gaps of 10 are 30 apart, which puts icon 3 of 5 at 30, and the bottom edge at -200
        // puts their centres at -190.
        EXPECT_EQ(place.y, -190);
        EXPECT_EQ(icon->sprite, place.x == 30 ? &on : &off);
    }
    EXPECT_THAT(places, ElementsAre(-60, -30, 0, 30, 60));
}

TEST(LevelGrid, BuildsEvenGridsAndReusesThemWhenItShrinks) {
    Pager pager;
    pager.grid.Rebuild(2, 4, 3);
    // Four columns and three rows split a page of 400 by 300 into squares of 100. The last one is
    // centred at -200 + 350 = 150 and 150 - 250 = -100.
    const Object* last = pager.Pages()[0]->Find("Row 2")->Find("Col 3")->Find("Level");
    EXPECT_EQ(last->GetRect()->ScreenBounds().Center() - UiWorld::kCenter, Vec2(150, -100));
    EXPECT_EQ(pager.listener.found[1], "Page 1");
    // Level numbers begin at 0 again on each page.
    EXPECT_THAT(pager.listener.levels[1], ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));

    pager.listener.levels.clear();
    pager.grid.Rebuild(1, 4, 2);
    // The spare page is hidden, not destroyed, and can serve a later rebuild.
    ASSERT_EQ(pager.Pages().size(), 2u);
    EXPECT_FALSE(pager.Pages()[1]->IsActiveSelf());
    EXPECT_FALSE(last->IsActiveInHierarchy());
    EXPECT_EQ(pager.listener.levels.size(), 1u);
    // The page reports all 12 tiles it was built with, although 4 by 2 now shows eight.
    EXPECT_EQ(pager.listener.levels[0].size(), 12u);

    // A negative count is taken as 0.
    pager.grid.Rebuild(-3, 4, 2);
    EXPECT_EQ(pager.grid.PageCount(), 0);
    EXPECT_EQ(pager.snap.GetClosestItem(), nullptr);
}

TEST(LevelGrid, WhileEditedEverySettingRebuildsItAfreshAndNothingIsReported) {
    Pager pager({.isEditing = true});
    pager.grid.Rebuild(3, 2, 2);
    // A handle turns false when its object is destroyed, where a plain pointer would dangle.
    const Handle<Object> oldPage = pager.Pages()[0];
    pager.grid.SetPageCount(1);
    pager.grid.SetPagePrefab("");
    EXPECT_FALSE(oldPage);
    ASSERT_EQ(pager.Pages().size(), 1u);
    // Without a page template a page is as large as the view.
    EXPECT_EQ(pager.Pages()[0]->GetRect()->Size(), Vec2(600, 400));
    EXPECT_TRUE(pager.listener.levels.empty());

    pager.grid.SetLevelPrefab("Missing");
    EXPECT_THAT(pager.world.TakeErrors(), ElementsAre(testing::HasSubstr("'Missing'")));
    EXPECT_TRUE(pager.Pages().empty());
}

}  // namespace
}  // namespace Brindle
