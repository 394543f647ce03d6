/*
 * Builds the coin counter, the panel with its picture and text, the well for the countdown and the
 * button that declines. The handles set here are the ones that the countdown and the coin flight
 * use.
 */
#include <fmt/core.h>

#include "screens/dialogs/shop/RewardedInterstitialPopup.h"
#include "widgets/ItemCounter.h"
#include "widgets/Parts.h"
#include "widgets/Theme.h"

void RewardedInterstitialPopup::BuildLayout() {
    coins = AddCoinCounter();
    Object& panel = AddPanel("Free Coins", {560, 640});
    effectStartPos = Parts::Picture(Parts::Shine(panel, {0, 124}, 300), "coins_large", {}, 170).Owner();
    Label::Create(panel, fmt::format("Watch a video for {} coins!", kRewardCoins), Theme::kBody, {0, -22},
                  {470, 44});
    counter =
        Label::Create(Parts::Well(panel, {0, -102}, {440, 76}), {}, Theme::kHeading.Sized(34), {}, {410, 56});
    GameButton::Text(panel, HANDLER(OnClickClose), ButtonColor::Aqua, "No, thanks", {0, -214}, {320, 88});
}
