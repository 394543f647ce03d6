/*
 * Checks what the pointer hits, which events follow and how buttons and canvases react. Each test
 * builds a UiWorld, plays presses, moves and releases into it, and then looks at a click count, a
 * recorded string of events or the picked object. Clicks are counted through a reference that
 * AddButton's listener holds, so the counter has to live as long as the button can be clicked.
 */
#include <gmock/gmock.h>

#include "engine/draw/Camera.h"
#include "engine/input/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClipRect.h"
#include "tests/support/UiWorld.h"

namespace {

constexpr Vec2 kCenter = UiWorld::kCenter;

Button& AddButton(Object& parent, int& clicks) {
    Button& button = UiRect::Create(parent, "button", {}, {100, 100}).Owner().Add<Button>();
    button.onClick.Add([&clicks] { ++clicks; });
    return button;
}

// Writes down each event in the order of arrival, so that comparing one string checks order and
// number together. It takes drags as well as clicks, which matters where it sits on the parent of
// a button.
struct Recorder : Component, PointerHandler, DragHandler {
    void OnPointerEnter(const PointerEvent&) override { events += "enter "; }
    void OnPointerExit(const PointerEvent&) override { events += "exit "; }
    void OnPointerDown(const PointerEvent&) override { events += "down "; }
    void OnPointerUp(const PointerEvent&) override { events += "up "; }
    void OnPointerClick(const PointerEvent&) override { events += "click "; }
    void OnBeginDrag(const PointerEvent&) override { events += "begin "; }
    void OnDrag(const PointerEvent&) override { events += "drag "; }
    void OnEndDrag(const PointerEvent&) override { events += "end "; }

    std::string events;
};

TEST(Pointer, HitsWhatIsDrawnOnTop) {
    UiWorld world;
    int clicks = 0;
    Object::Create("camera").Add<Camera>();
    Object& far = Object::Create("far").Add<Collider>(Vec2(5)).Owner();
    Object& near = far.AddChild("near", {0, 0, -1}).Add<Collider>(Vec2(5)).Owner();
    // The dialog is the canvas's first child and would lie below the later buttons, were it not
    // for its own canvas with order 5.
    Object& dialog = UiRect::Create(world.canvas, "dialog").Owner().Add<Canvas>(5).Owner();
    Object& onDialog = AddButton(dialog, clicks).Owner();
    Object& first = AddButton(world.canvas, clicks).Owner();
    Object& second = AddButton(world.canvas, clicks).Owner();
    Object& insideFirst = AddButton(first, clicks).Owner();

    // The ray cast sees colliders and not the UI, so the buttons in front don't matter. Near lies
    // at z -1, closer to the camera than its parent.
    EXPECT_EQ(&Collider::RayCast(kCenter)->Owner(), &near);
    // From the top down. Each object is hidden once it has been found, which uncovers the next; a
    // child comes before its parent, since hiding the parent would hide it too.
    for (Object* expected : {&onDialog, &second, &insideFirst, &first, &near, &far}) {
        ASSERT_EQ(&Pointer::Pick(kCenter)->Owner(), expected);
        expected->SetActive(false);
    }
    EXPECT_EQ(Pointer::Pick(kCenter), nullptr);
}

TEST(Pointer, OnlyAPressOnATargetThatStaysAtHandIsAClick) {
    struct Case {
        const char* meanwhile;
        int clicks;
        void (*act)(UiWorld&, Button&);
    };
    const Case cases[] = {
        {"nothing", 1, [](UiWorld&, Button&) {}},
        {"wanders off and back", 1,
         [](UiWorld& w, Button&) {
             w.Move({0, 0});
             w.Move(kCenter);
         }},
        {"wanders off", 0,
         [](UiWorld& w, Button&) {
             w.Move({0, 0});
         }},
        {"destroyed", 0, [](UiWorld&, Button& b) { b.Owner().Destroy(); }},
        {"hidden and shown", 0,
         [](UiWorld&, Button& b) {
             // The button is back in its place at the release, but having been hidden ends the
             // press for good.
             b.Owner().SetActive(false);
             b.Owner().SetActive(true);
         }},
        {"greyed", 0, [](UiWorld&, Button& b) { b.SetInteractable(false); }},
        {"scaled to nothing", 0, [](UiWorld&, Button& b) { b.Owner().SetScale(0); }},
        {"group lets it through", 0,
         [](UiWorld& w, Button&) { w.canvas.Add<CanvasGroup>().takesInput = false; }},
        {"clipped away", 0,
         [](UiWorld& w, Button& b) {
             // The clip reaches from 30 to 50 right of the centre, so the pressed point is no
             // longer in sight, although the button is still active.
             b.Owner().SetParent(
                 &UiRect::Create(w.canvas, "clip", {40, 0}, {20, 20}).Owner().Add<ClipRect>().Owner(), true);
         }},
        {"input off and on", 0,
         [](UiWorld& w, Button&) {
             w.canvas.Get<Canvas>()->inputEnabled = false;
             // A frame passes while input is off, so the press is lost even though input is on
             // again at the release.
             w.Frames();
             w.canvas.Get<Canvas>()->inputEnabled = true;
         }},
    };
    for (const Case& test : cases) {
        // A fresh world for each case, because some of them destroy the button or change the
        // canvas.
        UiWorld world;
        int clicks = 0;
        Button& button = AddButton(world.canvas, clicks);
        world.Press(kCenter);
        test.act(world, button);
        world.Release();
        EXPECT_EQ(clicks, test.clicks) << test.meanwhile;
    }
}

TEST(Pointer, ADragBeginsPastTheThresholdAndTakesTheClickFromAChild) {
    UiWorld world;
    Object::Create("camera").Add<Camera>();
    auto& map = Object::Create("map").Add<Collider>(Vec2(5)).Owner().Add<Recorder>();
    world.Press(kCenter);
    // 9 pixels are still a press and 11 are a drag, so the threshold lies in between.
    world.Move(kCenter + Vec2(9, 0));
    EXPECT_EQ(map.events, "enter down ");
    world.Move(kCenter + Vec2(11, 0));
    // The pointer rests for these frames, and they must not add another "drag".
    world.Frames(3);
    world.Release();
    world.Move({0, 0});
    // The map takes both the press and the drag itself, so it still gets its click, between the up
    // and the end of the drag.
    EXPECT_EQ(map.events, "enter down begin drag up click end exit ");

    int clicks = 0;
    Button& button = AddButton(world.canvas, clicks);
    // Here the drag belongs to the parent. Once it begins, the button gives up its press and gets
    // no click.
    world.canvas.Add<Recorder>();
    world.Drag({10, 0});
    EXPECT_NE(button.CurrentState(), Button::State::Pressed);
    world.Release();
    EXPECT_EQ(clicks, 0);
}

TEST(Pointer, AHandlerMayDestroyEverythingOrThrow) {
    UiWorld world;
    int clicks = 0;
    Button& button = AddButton(world.canvas, clicks);
    button.Owner().Add<Recorder>();
    // Runs after the counting listener and destroys the canvas with the button and the recorder
    // while the click is still being delivered. The exception must end up as one reported error
    // and not leave Tap.
    button.onClick.Add([&] {
        world.canvas.Destroy();
        throw std::runtime_error("oops");
    });
    world.Tap(kCenter);
    // Nothing is left to hit, so the count stays at 1.
    world.Tap(kCenter + 1.0f);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(world.TakeErrors(), testing::ElementsAre(testing::HasSubstr("oops")));
    EXPECT_TRUE(Pointer::Targets().empty());
}

TEST(Button, ItsTintFollowsItsStateEvenWhenItsTweensAreKilled) {
    UiWorld world;
    int clicks = 0;
    Button& button = AddButton(world.canvas, clicks);
    world.Press(kCenter);
    world.Wait(0.2f);
    EXPECT_EQ(button.targetGraphic->StateTint(), button.colors.pressed);
    world.Release();
    // The fade back to white must reach its end although the tweens of the button's object are
    // gone; otherwise the button would stay tinted.
    Tween::KillAll(button.Owner());
    world.Wait(0.2f);
    EXPECT_EQ(button.targetGraphic->StateTint(), Color::White());
}

TEST(Canvas, CoversTheScreenOrItsCamerasViewAtAnyShape) {
    UiWorld world;
    Camera& camera = Object::Create("camera").Add<Camera>();
    const UiRect& page = *Object::Create("page").Add<Canvas>(10, &camera).Owner().GetRect();
    // Away from the origin, so that the page has to follow its camera.
    camera.Owner().SetPosition({3, -7, 0});
    // The canvas is the screen divided by the smaller of width / 640 and height / 1136. For 320 by
    // 700 that is 0.5 from the width, and for 1600 by 2272 it is 2 from the height.
    for (const auto& [screen, canvasSize] :
         {std::pair{Vec2(320, 700), Vec2(640, 1400)}, {{1600, 2272}, {800, 1136}}}) {
        world->SetScreen({.size = screen});
        world.Frames();
        EXPECT_EQ(page.Size(), canvasSize);
        EXPECT_EQ(world.canvas.GetRect()->ScreenBounds(), (Rect{{0, 0}, screen}));
        EXPECT_LT(glm::distance(page.WorldBounds().min, camera.View().min), 0.001f);
        EXPECT_LT(glm::distance(page.ScreenBounds().max, screen), 0.01f);
    }
}

}  // namespace
