/*
 * Covers the screen with a stretched image on a canvas of its own and moves its alpha from 0 to 1
 * on the way out and from 1 to 0 on the way in. CoFade switches that overlay on for its half and
 * off at the end.
 */
#include "framework/pages/FadeTransition.h"

#include "engine/World.h"
#include "engine/motion/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Brindle {

void FadeTransition::SetFadeColor(Color value) {
    fadeColor = value;
    // Keeps the present alpha, so a new colour during a fade causes no jump in opacity.
    FadeImage().color = value.WithAlpha(FadeImage().color.a);
}

Image& FadeTransition::FadeImage() {
    if (!fadeImage) {
        Object& overlay = Object::Create("[FadeTransition]");
        overlay.SetActive(false);
        overlay.Add<Canvas>(kSortingOrder);
        fadeImage = UiRect::Create(overlay, "Image").Stretch().Owner().Add<Image>();
    }
    return *fadeImage;
}

Routine FadeTransition::TransitionIn(BRPageHandler*) {
    return CoFade(1, 0);
}

Routine FadeTransition::TransitionOut(BRPageHandler*) {
    return CoFade(0, 1);
}

Routine FadeTransition::CoFade(float from, float to) {
    const double start = World::Time();
    const float half = duration / 2;
    FadeImage().color = fadeColor.WithAlpha(from);
    FadeImage().Owner().Parent()->SetActive(true);
    while (FadeImage().color.a != to) {
        const auto elapsed = static_cast<float>(World::Time() - start);
        // Past the half the alpha is exactly `to`, which the loop's comparison needs in order to
        // end. With a duration of 1, fading out reaches 0.5 after 0.25 seconds; a duration of 0
        // skips the division.
        FadeImage().color.a = elapsed < half ? Lerp(from, to, elapsed / half) : to;
        co_await NextFrame();
    }
    FadeImage().Owner().Parent()->SetActive(false);
}

}  // namespace Brindle
