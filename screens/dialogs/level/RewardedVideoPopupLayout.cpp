/*
 * Lays out the offer with fixed texts. No handles are kept, since nothing here changes after it is
 * built.
 */
#include "screens/dialogs/level/RewardedVideoPopup.h"
#include "widgets/Parts.h"
#include "widgets/Theme.h"

void RewardedVideoPopup::BuildLayout() {
    Object& panel = AddPanel("Free Moves", {540, 600});
    Parts::ExtraMoves(panel, 3, {0, 100}, 160);
    Label::Create(panel, "Watch a short video\nto get 3 more moves!", Theme::kBody, {0, -64}, {440, 90});
    GameButton::Text(panel, HANDLER(OnClickWatchAd), ButtonColor::Green, "Watch", {0, -190},
                     GameButton::kWide, "icon_video");
    AddCloseButton();
}
