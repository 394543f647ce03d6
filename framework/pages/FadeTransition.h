#pragma once

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "framework/pages/IPageTransition.h"

class Image;

namespace Brindle {

// Fades the old page to a colour, black at first, and the new one in from it. Each half takes half the
// duration.
class FadeTransition : public IPageTransition {
public:
    static constexpr int kSortingOrder = 1000;

    explicit FadeTransition(float duration) : duration(duration) {}

    float Duration() const { return duration; }
    void SetDuration(float seconds) { duration = seconds; }
    Color FadeColor() const { return fadeColor; }
    void SetFadeColor(Color value);
    // The picture that covers the screen, made at first use.
    Image& FadeImage();

    Routine TransitionIn(BRPageHandler* page) override;
    Routine TransitionOut(BRPageHandler* outPage) override;

private:
    Routine CoFade(float from, float to);

    float duration;
    Color fadeColor = Color::Black();
    Handle<Image> fadeImage;
};

}  // namespace Brindle
