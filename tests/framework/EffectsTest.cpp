/*
 * Checks what button and pulse effects do to one UI image as the pointer acts and time passes. The
 * Effects fixture builds a UiWorld, an image on its canvas and that image's object; a test adds
 * components, drives world, then reads scale, rotation, color or shadow. HideAndShow switches the
 * object off and on with no time in between, so a value read right after it is the effect's
 * starting pose.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "framework/effects/AnimateShakeBox.h"
#include "framework/effects/AnimateShine.h"
#include "framework/effects/BRButtonGraphics.h"
#include "framework/effects/ButtonScaleUpDown.h"
#include "framework/effects/ColorUpDownAnimation.h"
#include "framework/effects/PositionUpDownAnimation.h"
#include "framework/effects/ScaleUpDownAnimation.h"
#include "framework/effects/SelectableEffectShadow.h"
#include "framework/effects/WatchAdAnimation.h"
#include "tests/support/UiWorld.h"

namespace Brindle {
namespace {

class Effects : public testing::Test {
protected:
    void HideAndShow() {
        object.SetActive(false);
        object.SetActive(true);
    }

    // Must stay first: members are initialised in order, image needs world.canvas and object needs
    // image.
    UiWorld world;
    Image& image = Image::Create(world.canvas, "button");
    Object& object = image.Owner();
};

TEST_F(Effects, AButtonIsLargerOnlyWhileItIsHeldUnderThePointer) {
    // A resting size other than 1 shows that the press multiplies: 2 * 1.1 = 2.2.
    object.SetScale(2);
    object.Add<Button>();
    object.Add<ButtonScaleUpDown>();
    world.Move(UiWorld::kCenter);
    EXPECT_EQ(object.Scale().x, 2);
    world.Press(UiWorld::kCenter);
    EXPECT_FLOAT_EQ(object.Scale().x, 2.2f);
    world.Move({0, 0});
    EXPECT_EQ(object.Scale().x, 2);
    world.Move(UiWorld::kCenter);
    EXPECT_FLOAT_EQ(object.Scale().x, 2.2f);
    world.Release();
    EXPECT_EQ(object.Scale().x, 2);

    world.Press(UiWorld::kCenter);
    // No release comes before this, so the hold has to end by the hiding and showing alone.
    HideAndShow();
    EXPECT_EQ(object.Scale().x, 2);
}

TEST_F(Effects, PulsesSwingToAndFroAndStartOverWhenShownAgain) {
    object.SetScale(0.5f);
    object.Add<ScaleUpDownAnimation>();
    object.Add<PositionUpDownAnimation>(Vec3(5, 10, 0), Vec3(0, 4, 0));
    object.Add<ColorUpDownAnimation>(image);
    const auto expectPose = [&](Vec3 expected) {
        EXPECT_LT(glm::distance({object.Scale().x, object.LocalPosition().y, image.color.a}, expected),
                  0.01f);
    };
    const Vec3 start{0.5f, 10, 1};
    const Vec3 far{1.1f, 14, 0};

    world.Wait(0.3f);
    expectPose(far);
    world.Wait(0.3f);
    expectPose(start);
    world.Wait(0.3f);
    // At 0.9 s, three legs of 0.3 s, the pulse is at its far end; the 0.2 s spent hidden must not
    // move it.
    object.SetActive(false);
    world.Wait(0.2f);
    expectPose(far);
    object.SetActive(true);
    expectPose(start);
}

TEST_F(Effects, ABoxWigglesRestsAndRepeatsAndStartsOverWhenShownAgain) {
    object.Add<AnimateShakeBox>();
    world.Wait(0.1f);
    HideAndShow();
    // Counted from the showing, the checks fall at 0.05, 0.15, 0.55, 0.65, 1.55 and 1.65 s.
    // Without the restart, the earlier 0.1 s would put the first check at 0.15 s, where the angle
    // is 10 and not -10.
    for (const auto& [wait, angle] :
         {std::pair{0.05f, -10}, {0.1f, 10}, {0.4f, 10}, {0.1f, 0}, {0.9f, 0}, {0.1f, -10}}) {
        world.Wait(wait);
        EXPECT_NEAR(object.Rotation(), angle, 0.01f) << wait;
    }
}

TEST_F(Effects, AnOfferPopsInPastItsSizeWhileItsShineTurns) {
    object.Add<WatchAdAnimation>();
    object.Add<AnimateShine>();
    EXPECT_EQ(object.Scale().x, 0);
    world.Wait(0.2f);
    EXPECT_GT(object.Scale().x, 1);
    world.Wait(0.8f);
    EXPECT_EQ(object.Scale().x, 1);
    EXPECT_NEAR(object.Rotation(), 8, 0.01f);
}

TEST_F(Effects, ShadowsSinkWhileHeldAndRiseInTheTimeThatTheyTookToSink) {
    object.Add<Button>();
    const Shadow& shadow = object.Add<Shadow>(Vec2(6, -6));
    const Shadow& neverLowered = Image::Create(object, "icon").Owner().Add<Shadow>(Vec2(0, -3));
    object.Add<SelectableEffectShadow>();
    world.Move(UiWorld::kCenter);
    EXPECT_EQ(shadow.effectDistance, Vec2(6, -6));

    world.Press(UiWorld::kCenter);
    world.Frames(2);
    EXPECT_NEAR(shadow.effectDistance.x, 3, 0.01f);
    // The distance still shrinks from 3 to 2 across Release itself, then climbs back to 6 in two
    // frames.
    world.Release();
    EXPECT_NEAR(shadow.effectDistance.x, 2, 0.01f);
    world.Frames(2);
    EXPECT_NEAR(shadow.effectDistance.x, 6, 0.01f);

    world.Press(UiWorld::kCenter);
    world.Wait(0.2f);
    EXPECT_EQ(shadow.effectDistance, Vec2(0));
    EXPECT_EQ(neverLowered.effectDistance, Vec2(0, -3));
    HideAndShow();
    EXPECT_EQ(shadow.effectDistance, Vec2(6, -6));
}

TEST_F(Effects, ButtonGraphicsTintsItsIconTooUnlessTintingIsOff) {
    auto& button = object.Add<BRButtonGraphics>();
    button.colors.selected = Color::Hex(0x00ff00, 0.5f);
    button.SetSelected(true);
    // Created after the selection, yet it must take the tint too.
    const Image& icon = Image::Create(object, "icon");
    world.Wait(0.2f);
    EXPECT_EQ(icon.StateTint(), button.colors.selected);

    // With None, disabling the button leaves the icon in the selected tint.
    button.transition = Button::Transition::None;
    button.SetInteractable(false);
    world.Wait(0.2f);
    EXPECT_EQ(icon.StateTint(), button.colors.selected);
}

}  // namespace
}  // namespace Brindle
