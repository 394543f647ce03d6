// The routines in which a bubble turns into something else where it stands.

#include "board/bubble/Bubble.h"
#include "board/bubble/BubbleLooks.h"
#include "board/kinds/ColorDraws.h"
#include "board/kinds/FirecrackerDirections.h"
#include "engine/World.h"
#include "engine/core/Random.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/motion/Animator.h"
#include "framework/SpriteManager.h"

using Brindle::SpriteManager;

namespace {

using enum BubbleType;

// A look shrinks away for this long, changes, and grows back for as long again.
constexpr float kChangeTime = 0.2f;
constexpr float kShurikenFoldedScale = 0.5f;
constexpr float kSpinnerStep = -60;
constexpr float kWhiteholeSpinTime = 0.15f;
constexpr int kWhitehole2FirstPhase = 2;
constexpr int kWhitehole2OpenPhase = 1;

// Without a picture the scale stays as it is, but the routines still wait, so the record changes
// at the same moments either way.
void Resize(Object& part, float scale) {
    if (World::HasPicture()) Tween::Scale(part, scale, kChangeTime);
}

// The start angle is set even without a picture; only the tween is left out.
void Turn(Object& part, float from, float to, float duration = kChangeTime) {
    part.SetRotation(from);
    if (World::HasPicture()) Tween::Rotate(part, to, duration);
}

}  // namespace

Routine Bubble::CoChangeShiningBubble(float offsetTime, int color) {
    bubbleInfo.c = color;
    co_await Seconds(offsetTime);

    Resize(bubbleIn->Owner(), 0);
    co_await Seconds(kChangeTime);
    // The sprite is swapped while the layer is shrunk to nothing, so the change itself is not
    // seen. The code is read again here, so a record changed during the waits shows its latest
    // colour.
    bubbleIn->sprite = SpriteManager::GetSprite(ColorSprite(bubbleInfo.c));
    Resize(bubbleIn->Owner(), 1);
}

Routine Bubble::CoChangeWaterballoonBubble(float offsetTime, int color) {
    bubbleInfo.c = color;
    co_await Seconds(offsetTime);
    Redraw();
}

Routine Bubble::CoChangeRotationFirecracker(float offsetTime) {
    // The remainder leads from the last direction back to the first. An index of -1 would also
    // give 0.
    const int next = (FirecrackerDirectionIndex(bubbleInfo.c) + 1) % std::ssize(kFirecrackerDirections);
    bubbleInfo.c = kFirecrackerDirections[next].code;
    co_await Seconds(offsetTime);

    // The next shot can fire the rocket at any of these waits.
    if (animator) Resize(animator->Owner(), 0);
    co_await Seconds(kChangeTime);
    if (!animator) co_return;
    Resize(animator->Owner(), 1);
    Turn(animator->Owner(), animator->Owner().Rotation(), kFirecrackerDirections[next].degrees);
    co_await Seconds(kChangeTime);
    // Redrawing takes a new rocket from the pool, so it must not happen once the old one has been
    // handed over to fly.
    if (animator) Redraw();
}

Routine Bubble::CoChangeWhitehole2(float offsetTime) {
    // The phases run 2, 1, 0 and then 2 again, since 0 drops to -1 and wraps. The extra shows only
    // in phase 1, one change in three.
    if (--bubbleInfo.c < 0) bubbleInfo.c = kWhitehole2FirstPhase;
    co_await Seconds(offsetTime);
    if (etc) etc->SetActive(bubbleInfo.c == kWhitehole2OpenPhase);
}

Routine Bubble::CoChangeLockBubble(float offsetTime) {
    co_await Seconds(offsetTime);
    // The kind is tested after the wait, as the piece may have become something else by then.
    if (IsLockBubble(bubbleInfo.t)) ChangePhase(bubbleInfo.t == Lock ? Unlock : Lock);
}

Routine Bubble::CoChangeShurikenBubble(float offsetTime) {
    co_await Seconds(offsetTime);

    Resize(sprite->Owner(), kShurikenFoldedScale);
    Turn(sprite->Owner(), 0, 180);
    co_await Seconds(kChangeTime);
    // Only the change of kind depends on this test; the layer unfolds either way, so it is never
    // left at half size.
    if (IsShurikenBubble(bubbleInfo.t)) {
        ChangePhase(bubbleInfo.t == ShurikenEnable ? ShurikenDisable : ShurikenEnable);
    }
    Resize(sprite->Owner(), 1);
    // The second half goes on in the same direction. It ends at 360, which looks the same as the 0
    // that the next change starts from.
    Turn(sprite->Owner(), 180, 360);
}

Routine Bubble::CoChangeInk(float offsetTime) {
    co_await Seconds(offsetTime);
    // Honey may have got there first, and has no colour to lie under the ink.
    if (!IsColorType(bubbleInfo.t)) co_return;
    // Only the kind changes: the colour stays in the record, and the new look draws it under the
    // cover.
    bubbleInfo.t = Ink;
    Redraw();
}

Routine Bubble::CoChangePaintBubble(float offsetTime, std::vector<int> colors) {
    co_await Seconds(offsetTime);
    bubbleInfo.c = DrawRepaintedCode(bubbleInfo.c, std::move(colors), Random::Game());
    // Draws the layers alone, so the state and the attachments stay as they are.
    DrawLayers(LookOf(bubbleInfo));
}

Routine Bubble::CoRotateSpinner(float offsetTime) {
    co_await Seconds(offsetTime);
    // Starts from the present angle, so the steps add up: 0, -60, -120 and so on, with six to a
    // full circle.
    const float degrees = sprite2->Owner().Rotation();
    Turn(sprite2->Owner(), degrees, degrees + kSpinnerStep);
}

void Bubble::AnimationWhitehole() {
    Turn(sprite->Owner(), 0, 360, kWhiteholeSpinTime);
}

void Bubble::ChangePhase(BubbleType kind) {
    bubbleInfo.t = kind;
    // Swaps the sprite and nothing else. Drawing the layer anew would set its scale back to 1, and
    // the shuriken could not be seen to grow from 0.5.
    sprite->sprite = SpriteManager::GetSprite(KindSprite(kind));
}
