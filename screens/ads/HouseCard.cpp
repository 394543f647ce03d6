/*
 * Shows one tip over the whole screen and, on closing, tells its callback whether it was seen to
 * the end. A plain card starts at its end; a rewarded one gets there when the countdown routine
 * finishes. Both buttons and the Escape key lead to OnClickCloseAd.
 */
#include "screens/ads/HouseCard.h"

#include <fmt/core.h>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "screens/ads/Tips.h"
#include "widgets/BackKey.h"
#include "widgets/Parts.h"
#include "widgets/Theme.h"

HouseCard& HouseCard::Show(bool isRewarded, OnClosed onClosed) {
    return Object::Create("HouseCard").Add<HouseCard>(isRewarded, std::move(onClosed));
}

HouseCard::HouseCard(bool isRewarded, OnClosed onClosed)
    : isRewarded(isRewarded), isAtEnd(!isRewarded), onClosed(std::move(onClosed)) {}

void HouseCard::OnCreate() {
    BackKey::Take(*this);
    // One above the order that HouseBanner uses, so the card covers the strip.
    Owner().Add<Canvas>(Theme::kAdOrder + 1);
    Parts::Veil(Owner()).color = Theme::kNight;
    Image::Create(Owner(), "logo", {0, 420}, {440, 150});
    Object& panel = Parts::Panel(Owner(), {0, -50}, {560, 640});
    Parts::Ribbon(panel, "Did you know?", {0, 308}, 460);
    const Tip& tip = NextTip();
    Parts::Picture(Parts::Shine(panel, {0, 116}, 310), tip.picture, {}, 180);
    Label::Create(panel, tip.text, Theme::kBody.Sized(34), {0, -70}, {450, 130});
    proceed = GameButton::Text(panel, HANDLER(OnClickCloseAd), ButtonColor::Green, "Continue", {0, -210},
                               {380, 100});
    // Stays usable during the countdown, unlike the button above, so a rewarded card can be left
    // early and then reports false.
    GameButton::Round(panel, HANDLER(OnClickCloseAd), ButtonColor::Berry, "icon_close", {256, 290});
    if (isRewarded) StartRoutine(CoCountDown());
}

// Late, so that the key is still taken while the screens under the card look for it.
void HouseCard::LateUpdate() {
    if (Input::Get().WasReleased(Key::Escape)) OnClickCloseAd();
}

Routine HouseCard::CoCountDown() {
    proceed->SetInteractable(false);
    // Counts 5, 4, 3, 2, 1 with a second for each.
    for (int left = kRewardSeconds; left > 0; --left) {
        proceed->SetText(fmt::format("Reward in {}", left));
        co_await Seconds(1);
    }
    // Set before the button is enabled, so a press on Collect reports true.
    isAtEnd = true;
    proceed->SetText("Collect");
    proceed->SetInteractable(true);
}

void HouseCard::OnClickCloseAd() {
    PlayButtonSound();
    Owner().Destroy();
    onClosed(isAtEnd);
}
