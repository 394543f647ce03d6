#pragma once

#include "engine/ui/UiRect.h"
#include "framework/popups/TweenedPopupAnimation.h"

namespace Brindle {

// A dialog's window slides in from an edge of the screen to where it stood when the dialog woke, and out to
// an edge.
class SlideAnimation : public TweenedPopupAnimation {
public:
    enum class DIRECTION { RANDOM, LEFT, RIGHT, UP, DOWN, NONE };

    explicit SlideAnimation(Handle<UiRect> root, DIRECTION inDirection = DIRECTION::RANDOM,
                            DIRECTION outDirection = DIRECTION::RANDOM)
        : inDirection(inDirection), outDirection(outDirection), root(root) {}

    Routine AnimationIn() override;
    Routine AnimationOut() override;

    DIRECTION inDirection;
    DIRECTION outDirection;

private:
    void Awake() override { orgPos = root->AnchoredPosition(); }
    Vec2 Offset(DIRECTION direction) const;

    Handle<UiRect> root;
    Vec2 orgPos{0};
};

}  // namespace Brindle
