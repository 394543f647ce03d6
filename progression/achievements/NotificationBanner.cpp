/*
 * Builds a hidden gold card that waits above the top edge of the screen, then slides it into view
 * and back out. SetData only fills the card and CoShowBanner only shows and moves it, so the texts
 * have to be set before the slide starts.
 */
#include "progression/achievements/NotificationBanner.h"

#include "data/AppState.h"
#include "engine/ui/Canvas.h"
#include "progression/achievements/Achievement.h"
#include "widgets/Parts.h"
#include "widgets/Theme.h"

namespace {

constexpr Vec2 kSize{560, 98};
constexpr float kSlideDistance = 105;
constexpr float kSlideTime = 0.5f;
constexpr float kLeaveAt = 2.5f;

}  // namespace

void NotificationBanner::OnCreate() {
    Owner().Add<Canvas>(Theme::kBannerOrder);
    Object& card = Image::Create(Owner(), "panel_card_gold", {}, kSize).Owner();
    // With the card's bottom edge pinned to the top edge of its parent, position zero is just out
    // of view, which is where the slide starts and ends.
    rect = card.GetRect()->SetAnchor(Anchor::kTop).SetPivot(Anchor::kBottom);
    medal = Parts::Picture(card, "medal", {-224, 2}, 82);
    title = Label::Create(card, {}, Theme::kHeading.Sized(32).Aligned(TextAlign::Left), {10, 20}, {360, 40});
    description = Label::Create(card, {}, Theme::kNote.Aligned(TextAlign::Left), {10, -14}, {360, 30});
    Parts::Picture(card, "check_mark", {230, 2}, 56);
    card.SetActive(false);
}

void NotificationBanner::SetData(const Achievement& achievement) {
    medal->SetSprite(achievement.Info().Medal());
    title->SetText(achievement.Title());
    description->SetText(achievement.Description());
}

Tween NotificationBanner::CoShowBanner() {
    rect->SetAnchoredPosition({}).Owner().SetActive(true);
    // The card is 98 high and its bottom edge travels 105, which leaves a gap of 7 below the
    // notch.
    const Vec2 shown{0, -kSlideDistance - AppState::Get().notchTopHeight};
    Sequence slide(Owner());
    // In place at 0.5 seconds, still until 2.5, gone at 3.
    slide.Insert(0, Tween::AnchoredMove(*rect, shown, kSlideTime))
        .Insert(kLeaveAt, Tween::AnchoredMove(*rect, {}, kSlideTime));
    return slide.OnComplete([this] { rect->Owner().SetActive(false); });
}
