#include "framework/popups/SlideAnimation.h"

#include "engine/core/Random.h"
#include "engine/motion/Routine.h"
#include "engine/ui/Canvas.h"

namespace Brindle {
namespace {

// In the order of DIRECTION, from LEFT to DOWN.
constexpr Vec2 kSides[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};

}  // namespace

Routine SlideAnimation::AnimationIn() {
    // Even with no way in, the last way out may have left it off the screen.
    root->SetAnchoredPosition(orgPos + Offset(inDirection));
    if (inDirection != DIRECTION::NONE)
        co_await CoPlay(Tween::AnchoredMove(*root, orgPos, inDuration).SetEase(inEaseType));
}

Routine SlideAnimation::AnimationOut() {
    if (outDirection == DIRECTION::NONE) co_return;
    root->SetAnchoredPosition(orgPos);
    co_await CoPlay(
        Tween::AnchoredMove(*root, orgPos + Offset(outDirection), outDuration).SetEase(outEaseType));
}

Vec2 SlideAnimation::Offset(DIRECTION direction) const {
    if (direction == DIRECTION::NONE) return Vec2(0);
    const Vec2 side = direction == DIRECTION::RANDOM
                          ? Random::Cosmetic().Pick(kSides)
                          : kSides[static_cast<int>(direction) - static_cast<int>(DIRECTION::LEFT)];
    return side * Owner().Get<Canvas>()->Size();
}

}  // namespace Brindle
