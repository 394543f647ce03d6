#pragma once

#include "framework/popups/TweenedPopupAnimation.h"

namespace Brindle {

// A dialog's window pops up from nothing and shrinks away.
class ScaleAnimation : public TweenedPopupAnimation {
public:
    explicit ScaleAnimation(Handle<Object> root) : root(root) {}

    Routine AnimationIn() override;
    Routine AnimationOut() override;

private:
    Handle<Object> root;
};

}  // namespace Brindle
