/*
 * Builds a strip along the bottom edge and cycles tips in it. OnCreate makes the canvas, picture
 * and label, and OnEnable starts the loop that swaps the tip while the group is faded out.
 */
#include "screens/ads/HouseBanner.h"

#include "data/AppState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/ads/Tips.h"
#include "widgets/Parts.h"
#include "widgets/Theme.h"

namespace {

constexpr float kTipTime = 20;
constexpr float kFadeTime = 0.4f;

}  // namespace

void HouseBanner::OnCreate() {
    Owner().Add<Canvas>(Theme::kAdOrder);
    const float inset = AppState::Get().notchBottomHeight;
    auto& strip = UiRect::Create(Owner(), "strip", {}, {0, kHeight + inset})
                      .SetAnchors(Anchor::kBottomLeft, Anchor::kBottomRight)
                      .SetPivot(Anchor::kBottom)
                      .Owner()
                      .Add<Image>();
    strip.color = Theme::kNight;
    strip.SetPointerTarget(true);
    // Half the inset centres the tip in the part above the notch: with an inset of 40 the strip is
    // 140 high and the tip sits 20 above its middle.
    content = Parts::Group(strip.Owner(), "tip", {0, inset / 2});
    content->Add<CanvasGroup>();
    picture = Parts::Picture(*content, "mascot_happy", {-246, 0}, 68);
    text =
        Label::Create(*content, {}, {.size = 25, .color = Theme::kLilac, .wrap = true}, {46, 0}, {480, 76});
}

void HouseBanner::OnEnable() {
    StartRoutine(CoShowTips());
}

Routine HouseBanner::CoShowTips() {
    CanvasGroup& group = *content->Get<CanvasGroup>();
    for (;;) {
        const Tip& tip = NextTip();
        picture->SetSprite(tip.picture);
        text->SetText("Tip: " + std::string(tip.text));
        // Not awaited, so the fade-in is part of the tip's time. The fade-out below is awaited, or
        // the next tip would replace this one in plain view.
        group.FadeTo(1, kFadeTime);
        co_await Seconds(kTipTime);
        co_await group.FadeTo(0, kFadeTime);
    }
}
