/*
 * Checks that an opened dialog calls its hooks in order and gives its caller one result. Show
 * opens a dialog by name with a parameter and a callback; Hide starts the closing, which ends with
 * DidLeave and then the callback. The story takes both hooks and results, so their order is
 * compared too. A and B start without an animation and finish at once, while S scales its window
 * and needs time.
 */
#include <gmock/gmock.h>

#include "engine/motion/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/popups/BRPopupManager.h"
#include "framework/popups/ScaleAnimation.h"
#include "framework/popups/SlideAnimation.h"
#include "tests/framework/Recorded.h"
#include "tests/support/TestWorld.h"

using namespace Brindle;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr Vec2 kCenter{320, 568};
// Longer than an opening or a closing: at 0.4 s a closing is still running, at 0.6 s it is over.
constexpr float kPastAnimation = 0.6f;

// Its window is one big button.
struct Popup : Recorded<BRPopupHandler> {
    using Recorded::Recorded;
    void OnCreate() override {
        PopupCanvas();
        window = UiRect::Create(Owner(), "Window", {0, 10}, {400, 400});
        button = window->Owner().Add<Button>();
    }
    int Order() { return PopupCanvas().sortingOrder; }

    Handle<UiRect> window;
    Handle<Button> button;
};

class Popups : public testing::Test {
protected:
    // The members exist by now, so the manager comes after the dialogs and after the animation of
    // S.
    Popups() {
        scaled.Owner().Add<ScaleAnimation>(scaled.window->Owner());
        scene.Add<BRPopupManager>();
    }

    Popup& AddPopup(std::string name) { return scene.AddChild(std::move(name)).Add<Popup>(story); }

    void Show(std::string_view name, std::any param = {}) {
        // A result without a value adds the bare word "result"; the value 2 adds "result(2)".
        BRPopupManager::Show(name, nullptr, std::move(param),
                             [this](const std::any& result) { story.Add("result" + Popup::Text(result)); });
    }

    void ShowFully(std::string_view name) {
        Show(name);
        world.Wait(kPastAnimation);
        story.Take();
    }

    Story story;
    TestWorld world;
    Object& scene = Object::Create("Popups");
    Popup& a = AddPopup("A");
    Popup& b = AddPopup("B");
    Popup& scaled = AddPopup("S");
};

TEST_F(Popups, WithoutAnAnimationOpeningAndClosingAreOverAtOnce) {
    Show("A", 1);
    EXPECT_EQ(story.Take(), "A.WillEnter(1) A.DidEnter(1)");
    a.Hide(2);
    // The first Hide settles the result; this one adds neither a hook nor a result.
    a.Hide(3);
    EXPECT_EQ(story.Take(), "A.WillLeave A.DidLeave result(2)");
    EXPECT_EQ(BRPopupManager::CurrentPopup(), nullptr);
    EXPECT_FALSE(a.Owner().IsActiveSelf());
}

TEST_F(Popups, TheOneOpenedLastIsCurrentAndOnTop) {
    Show("S");
    Show("B");
    BRPopupManager::Hide("S");
    Show("A");
    EXPECT_THAT(BRPopupManager::OpenedPopups(), ElementsAre(&b, &a));
    // S is still closing and keeps 100, so B stays at 110 and A goes above it.
    EXPECT_THAT((std::vector{scaled.Order(), b.Order(), a.Order()}), ElementsAre(100, 110, 120));
    a.Hide();
    EXPECT_EQ(BRPopupManager::CurrentPopup(), &b);
}

TEST_F(Popups, ACallbackFindsItsDialogStillOpenAndMayOpenAnother) {
    BRPopupManager::Show("A", nullptr, [&](const std::any&) {
        EXPECT_TRUE(BRPopupManager::IsOpenedPopup("A"));
        Show("B");
    });
    a.Hide();
    EXPECT_THAT(BRPopupManager::OpenedPopups(), ElementsAre(&b));
    // B opened while A was still listed, but has the first order once A is gone.
    EXPECT_EQ(b.Order(), BRPopupHandler::kFirstSortingOrder);
}

TEST_F(Popups, AnOpenOrUnknownNameIsRefused) {
    ShowFully("A");
    // This call passes no callback; the result below shows that it did not replace the one from
    // the first opening.
    BRPopupManager::Show("A", nullptr, 5);
    Show("Nothing");
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("\"A\""), HasSubstr("Nothing")));
    a.Hide();
    EXPECT_EQ(story.Take(), "A.WillLeave A.DidLeave result");
}

TEST_F(Popups, ADoubleTapPaysOnceAndReachesNothingBehind) {
    a.button->onClick.Add([&] { story.Add("behind"); });
    scaled.button->onClick.Add([&] {
        story.Add("pay");
        scaled.Hide(1);
    });
    Show("A");
    ShowFully("S");

    world.Tap(kCenter);
    // Lands while S is closing: it neither pays again nor falls through to A.
    world.Tap(kCenter);
    scaled.Hide(2);
    // Closed through its own Hide, S counts as open until the closing ends. Hide on the manager,
    // as in the next test, takes it off the list at once.
    EXPECT_TRUE(scaled.IsPlayingAnimation() && BRPopupManager::IsOpenedPopup("S"));
    world.Wait(2);
    EXPECT_EQ(story.Take(), "pay S.WillLeave S.DidLeave result(1)");

    world.Tap(kCenter);
    EXPECT_EQ(story.Take(), "behind");
    ShowFully("S");
    world.Tap(kCenter);
    EXPECT_EQ(story.Take(), "pay S.WillLeave");
}

TEST_F(Popups, ClosedFromOutsideItIsNotOpenButStillOwesItsResult) {
    ShowFully("S");
    BRPopupManager::Hide("S", 1);
    EXPECT_FALSE(BRPopupManager::IsOpenedPopup("S"));
    EXPECT_EQ(story.Take(), "S.WillLeave");

    // Asked for while the closing still runs: that closing delivers its own result before the new
    // entry begins, and the window must not stay shrunk.
    Show("S", 2);
    world.Wait(2);
    EXPECT_EQ(story.Take(), "S.DidLeave result(1) S.WillEnter(2) S.DidEnter(2)");
    EXPECT_EQ(BRPopupManager::CurrentPopup(), &scaled);
    EXPECT_EQ(scaled.window->Owner().Scale(), Vec2(1));
}

TEST_F(Popups, ClosedFromOutsideItsCallbackMayOpenItAgain) {
    // The inner Show is the fixture's, with a callback that opens nothing, so the dialog reopens
    // once.
    BRPopupManager::Show("S", nullptr, [&](const std::any&) { Show("S"); });
    BRPopupManager::Hide("S");
    world.Wait(2);
    EXPECT_EQ(BRPopupManager::CurrentPopup(), &scaled);
    EXPECT_TRUE(scaled.IsLive());
    EXPECT_FALSE(scaled.IsPlayingAnimation());
}

TEST_F(Popups, EveryOpeningEndsWithOneResultWhateverCutsIn) {
    // The rows run one after another on the same dialog, so each also needs the one before to have
    // left it usable. The last row leaves its hook in during, which would close S in a row added
    // after it.
    const std::pair<const char*, std::function<void()>> kCases[] = {
        {"closed while opening",
         [&] {
             Show("S");
             world.Frames(5);
             scaled.Hide();
         }},
        {"deactivated while closing",
         [&] {
             Show("S");
             scaled.Hide();
             scaled.Owner().SetActive(false);
         }},
        {"routines stopped",
         [&] {
             Show("S");
             scaled.Hide();
             scaled.StopAllRoutines();
         }},
        {"closed by its own entry",
         [&] {
             scaled.during["WillEnter"] = [&] { scaled.Hide(); };
             Show("S");
         }},
    };
    for (const auto& [name, run] : kCases) {
        run();
        world.Wait(2);
        // DidEnter is missing in each case, as the closing begins before the opening is over.
        EXPECT_EQ(story.Take(), "S.WillEnter S.WillLeave S.DidLeave result") << name;
        EXPECT_EQ(BRPopupManager::CurrentPopup(), nullptr) << name;
    }
}

TEST_F(Popups, ACallerCanWaitForTheClosing) {
    ShowFully("S");
    const RoutineId waiting = BRPopupManager::Instance()->StartRoutine(scaled.CoHide(1));
    world.Wait(0.4f);
    EXPECT_TRUE(waiting.IsRunning());
    world.Wait(0.2f);
    EXPECT_FALSE(waiting.IsRunning());
    EXPECT_EQ(story.Take(), "S.WillLeave S.DidLeave result(1)");
}

TEST_F(Popups, TheWindowScalesUpFromNothingWithAnOvershoot) {
    Show("S");
    EXPECT_EQ(scaled.window->Owner().Scale(), Vec2(0));
    world.Wait(0.3f);
    EXPECT_GT(scaled.window->Owner().Scale().x, 1);
    EXPECT_EQ(story.Take(), "S.WillEnter");
    world.Wait(0.3f);
    EXPECT_EQ(story.Take(), "S.DidEnter");
}

TEST_F(Popups, TheWindowSlidesBetweenItsPlaceAndTheEdges) {
    using DIRECTION = SlideAnimation::DIRECTION;
    auto& slide = a.Owner().Add<SlideAnimation>(a.window, DIRECTION::LEFT, DIRECTION::DOWN);
    Show("A");
    // In from one screen width, 640, to the left; out by one height, 1136, downwards. With NONE
    // later on, the window is back at (0, 10), so its place is remembered and not read off where
    // it ended.
    EXPECT_EQ(a.window->AnchoredPosition(), Vec2(-640, 10));
    world.Wait(kPastAnimation);
    EXPECT_EQ(a.window->AnchoredPosition(), Vec2(0, 10));
    a.Hide();
    world.Wait(kPastAnimation);
    EXPECT_EQ(a.window->AnchoredPosition(), Vec2(0, 10 - 1136));

    slide.inDirection = slide.outDirection = DIRECTION::NONE;
    Show("A");
    EXPECT_EQ(a.window->AnchoredPosition(), Vec2(0, 10));
    a.Hide();
    EXPECT_FALSE(BRPopupManager::IsOpenedPopup("A"));
}

}  // namespace
