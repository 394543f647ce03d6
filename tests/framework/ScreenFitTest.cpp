/*
 * Checks how camera, background and interface adapt to the screen's size, notches and turns. Each
 * test makes a TestWorld first, then the objects, and reads the outcome after adding a component
 * or running a frame.
 */
#include <gmock/gmock.h>

#include "engine/ui/Canvas.h"
#include "framework/screen/AspectCamera.h"
#include "framework/screen/BGStretch.h"
#include "framework/screen/OrientationObserver.h"
#include "framework/screen/SafeArea.h"
#include "tests/support/TestWorld.h"

using namespace Brindle;

namespace {

// Holds references, so a TestWorld must exist before it; object is declared before picture, which
// is added to it.
struct Backdrop {
    Camera& camera = Object::Create("Camera").Add<Camera>();
    Object& object = Object::Create("Backdrop");
    SpriteRenderer& picture = object.Add<SpriteRenderer>("lagoon");
};

TEST(ScreenFit, TheBackgroundGrowsWithTheScreensShape) {
    // Tall screens get height / width / 1.775: 1280 / 720 / 1.775 = 1.001565, and 1440 x 2960
    // gives the same for both camera sizes. The wider screen turns this round, 1.775 / (2048 /
    // 1536) = 1.33125, with camera size 10, and stays at 1 with size 6.
    const struct {
        Vec2 screen;
        float cameraSize;
        float factor;
    } kCases[] = {
        {{720, 1280}, 10, 1.001565f}, {{1440, 2960}, 10, 1.1580595f}, {{1440, 2960}, 6, 1.1580595f},
        {{1536, 2048}, 10, 1.33125f}, {{1536, 2048}, 6, 1},
    };
    for (const auto& [screen, cameraSize, factor] : kCases) {
        TestWorld world({.screen = {.size = screen}});
        const Backdrop backdrop;
        backdrop.object.Add<BGStretch>(backdrop.camera, backdrop.picture);
        backdrop.camera.orthographicSize = cameraSize;
        world.Frames();
        EXPECT_NEAR(backdrop.object.Scale().x, factor, 1e-5f);
    }
}

TEST(ScreenFit, TheCameraShowsExactlyTheBackgroundsWidth) {
    const TestWorld world({.screen = {.size = {1080, 1920}}});
    const Backdrop backdrop;
    // Set before Add, as no frame runs afterwards. 7.2 units across a 1080 x 1920 screen mean 12.8
    // units of height, and orthographicSize is half of that.
    backdrop.object.SetScale(7.2f);
    backdrop.object.Add<AspectCamera>(backdrop.camera, backdrop.picture);
    EXPECT_FLOAT_EQ(backdrop.camera.orthographicSize, 6.4f);
}

TEST(ScreenFit, TheSafeAreaLeavesTheNotchesFree) {
    const TestWorld world({.screen = {.size = {640, 1280}, .topInset = 160, .bottomInset = 40}});
    Object& canvas = Object::Create("Canvas").Add<Canvas>(0).Owner();
    UiRect& content = UiRect::Create(canvas, "Content");
    canvas.Add<SafeArea>(content);
    // Heights count from the bottom: 1280 - 160 = 1120 is the upper edge, not the height, which is
    // 1080.
    EXPECT_EQ(content.ScreenBounds(), (Rect{{0, 40}, {640, 1120}}));
}

TEST(ScreenFit, OnlyATurnOfTheScreenIsReported) {
    using ORIENTATION = OrientationObserver::ORIENTATION;
    TestWorld world;
    std::vector<std::pair<ORIENTATION, float>> turns;
    OrientationObserver::OnChangedOrientation().Add(
        [&](ORIENTATION orientation, Vec2 size) { turns.emplace_back(orientation, size.x); });
    const auto resize = [&](float width) {
        world->SetScreen({.size = {width, 1000}});
        world.Frames();
    };
    // 700 is still portrait, the square 1000 already counts as landscape, 1500 changes nothing
    // more and 500 turns back.
    for (const float width : {700.0f, 1000.0f, 1500.0f, 500.0f}) resize(width);
    OrientationObserver::SetEnabled(false);
    resize(2000);
    EXPECT_THAT(turns, testing::ElementsAre(std::pair(ORIENTATION::Landscape, 1000),
                                            std::pair(ORIENTATION::Portrait, 500)));
}

}  // namespace
