/*
 * Counts collected coins and shows the number beside a coin picture, with `Init` setting both
 * count and text back to zero.
 */
#include "puzzle/hud/Mission.h"

#include "widgets/Parts.h"
#include "widgets/Theme.h"

Mission& Mission::Create(Object& parent, Vec2 position) {
    return UiRect::Create(parent, "mission", position, kSize).Owner().Add<Mission>();
}

void Mission::OnCreate() {
    Image::Create(Owner(), "panel_dark", {}, kSize);
    // Kept because the coin flights take this icon's place as their target.
    eventIcon = Parts::Picture(Owner(), "img_coin", {-38, 0}, 52).GetRect();
    eventCountText = Label::Create(Owner(), "0", Theme::kLight, {22, 1}, {64, 40});
}

void Mission::Init() {
    collectEventCount = 0;
    eventCountText->SetText("0");
}

void Mission::CollectEvent() {
    eventCountText->SetText(std::to_string(++collectEventCount));
}
