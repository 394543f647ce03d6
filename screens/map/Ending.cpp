/*
 * Builds the sign as a picture button with a mascot, text and a plate on its face, and opens the
 * store link from the app config on a tap.
 */
#include "screens/map/Ending.h"

#include "data/AppConfig.h"
#include "engine/World.h"
#include "engine/services/Device.h"
#include "widgets/GameButton.h"
#include "widgets/Parts.h"
#include "widgets/Theme.h"

Ending& Ending::Create(Object& parent) {
    // The action is left empty because the tap is answered by the Ending added to the same object
    // below.
    GameButton& sign = GameButton::Picture(parent, {"crossPromotion", {}}, "panel", {0, -50}, {420, 250});
    Parts::Picture(sign.Face(), "mascot_wink", {-112, 12}, 160);
    Label::Create(sign.Face(), "That's every\nlevel so far!", Theme::kHeading.Sized(34), {76, 44}, {210, 90});
    Object& plate = Image::Create(sign.Face(), "button_green", {76, -44}, {200, 66}).Owner();
    Label::Create(plate, "More games", Theme::kLight.Sized(28), {0, 4}, {176, 44});
    return sign.Owner().Add<Ending>();
}

void Ending::OnTap() {
    World::GetDevice().OpenLink(AppConfig::Get().links.otherTitleStore);
}
