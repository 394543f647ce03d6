#include "framework/effects/BRButtonGraphics.h"

namespace Brindle {

void BRButtonGraphics::DoStateTransition(State state, bool instant) {
    Button::DoStateTransition(state, instant);
    if (Owner().IsActiveInHierarchy() && transition == Transition::ColorTint)
        StartColorTweenRecursive(colors.Of(state), instant);
}

void BRButtonGraphics::Start() {
    DoStateTransition(CurrentState(), true);
    started = true;
}

void BRButtonGraphics::StartColorTweenRecursive(Color targetColor, bool instant) {
    // Until its first frame the button may still be getting its parts.
    if (!started && targetGraphic) {
        const std::vector<Graphic*> found = targetGraphic->Owner().GetAllBelow<Graphic>(true);
        graphics.assign(found.begin(), found.end());
    }
    for (const Handle<Graphic>& graphic : graphics)
        if (graphic) graphic->CrossFadeTint(targetColor, instant ? 0 : colors.fadeDuration);
}

}  // namespace Brindle
