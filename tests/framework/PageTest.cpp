/*
 * Checks in which order BRPageManager calls the hooks of two pages and when a page takes input.
 * Page records its hooks through Recorded into the shared Story, and Take returns and clears what
 * was told since the last look. A function put in during runs inside the hook of that name, for
 * checks at that very moment.
 */
#include <gmock/gmock.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/pages/BRPageManager.h"
#include "framework/pages/FadeTransition.h"
#include "tests/framework/Recorded.h"
#include "tests/support/TestWorld.h"

using namespace Brindle;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Page : Recorded<BRPageHandler> {
    using Recorded::Recorded;
    void OnCreate() override { canvas = Owner().Add<Canvas>(10); }
    bool TakesInput() const { return Owner().IsActiveInHierarchy() && canvas->inputEnabled; }
};

class Pages : public testing::Test {
protected:
    // Runs after the members below are made, so both pages already hang under scene when the
    // manager arrives.
    Pages() { scene.Add<BRPageManager>(); }

    Page& AddPage(std::string name) { return scene.AddChild(std::move(name)).Add<Page>(story); }

    // The pages keep a reference to it, so it is declared before world and outlives it.
    Story story;
    TestWorld world;
    Object& scene = Object::Create("Pages");
    Page& a = AddPage("A");
    Page& b = AddPage("B");
};

TEST_F(Pages, WithoutATransitionAChangeIsOverAtOnce) {
    b.during["WillEnter"] = [&] { EXPECT_EQ(BRPageManager::CurrentPage(), &b); };
    BRPageManager::Change("A", 1);
    EXPECT_EQ(story.Take(), "A.WillEnter(1) A.DidEnter(1)");
    EXPECT_FALSE(b.Owner().IsActiveSelf());

    BRPageManager::Change("B", 2);
    EXPECT_EQ(story.Take(), "A.WillLeave A.DidLeave B.WillEnter(2) B.DidEnter(2)");
    // Changing to the current page still leaves it and enters it again.
    BRPageManager::Change("B", 3);
    EXPECT_EQ(story.Take(), "B.WillLeave B.DidLeave B.WillEnter(3) B.DidEnter(3)");
    EXPECT_FALSE(a.Owner().IsActiveSelf());
    EXPECT_TRUE(b.TakesInput());
}

TEST_F(Pages, TheFadeHidesTheSwitchAndNoPageTakesInputMeanwhile) {
    BRPageManager::Change("A");
    story.Take();
    const auto fade = std::make_shared<FadeTransition>(1);
    BRPageManager::SetTransition(fade);
    const Image& cover = fade->FadeImage();
    b.during["WillEnter"] = [&] {
        EXPECT_EQ(cover.color, Color::Black());
        // The manager reports no transition during this hook, though it does before and after it.
        EXPECT_FALSE(BRPageManager::IsPlayingTransition());
    };

    BRPageManager::Change("B");
    // The looks come at about 0.25 and 0.8 s of a one-second fade, once while it darkens and once
    // while it clears. The switch lies between them, and the 0.3 s wait steps over it.
    for (const char* told : {"A.WillLeave", "A.DidLeave B.WillEnter"}) {
        world.Wait(0.25f);
        EXPECT_EQ(story.Take(), told);
        EXPECT_TRUE(BRPageManager::IsPlayingTransition() && cover.IsLive());
        EXPECT_NEAR(cover.color.a, 0.5f, 0.1f);
        EXPECT_FALSE(a.TakesInput() || b.TakesInput());
        world.Wait(0.3f);
    }
    EXPECT_EQ(story.Take(), "B.DidEnter");
    EXPECT_FALSE(BRPageManager::IsPlayingTransition() || cover.IsLive());
    EXPECT_TRUE(b.TakesInput());
}

TEST_F(Pages, AnUnknownNameLeavesTheCurrentPageAsItIs) {
    BRPageManager::Change("A");
    story.Take();
    BRPageManager::Change("Nowhere");
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
    EXPECT_EQ(story.Take(), "");
    EXPECT_TRUE(a.TakesInput());
}

TEST_F(Pages, AChangeDuringAnotherFollowsIt) {
    BRPageManager::SetTransition(std::make_shared<FadeTransition>(1));
    BRPageManager::Change("A");
    // Comes while A is still on its way in; it waits its turn, neither cutting A short nor getting
    // lost.
    BRPageManager::Change("B");
    world.Wait(2);
    EXPECT_EQ(story.Take(), "A.WillEnter A.DidEnter A.WillLeave A.DidLeave B.WillEnter B.DidEnter");
}

TEST_F(Pages, AFaultInAHookOrANamesakeStopsNothingElse) {
    // The second A is reported as an error, and the name still leads to a.
    BRPageManager::Register(AddPage("A"));
    a.during["WillEnter"] = [] { throw std::runtime_error("oops"); };
    BRPageManager::Change("A");
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("\"A\""), HasSubstr("oops")));
    EXPECT_TRUE(a.TakesInput());
}

}  // namespace
