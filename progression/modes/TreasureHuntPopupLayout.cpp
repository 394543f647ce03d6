/*
 * Creates the parts of both faces of the dialog; OnWillEnter then switches between them through
 * the handles kept here.
 */
#include "progression/modes/TreasureHuntPopup.h"
#include "widgets/Parts.h"
#include "widgets/Theme.h"

void TreasureHuntPopup::BuildLayout() {
    constexpr Vec2 kPicture{0, 104};
    constexpr Vec2 kButton{0, -190};
    Object& panel = AddPanel("Treasure Hunt", {560, 600});
    Parts::Shine(panel, kPicture, 290);
    Parts::Picture(panel, "menu_treasure", kPicture, 180);
    padlock = Image::Create(panel, "padlock", kPicture + Vec2(-76, -56)).Owner();
    text = Label::Create(panel, {}, Theme::kBody.Sized(34), {0, -62}, {460, 100});
    // Both buttons share one position, as only one is active at a time. OK runs the same handler
    // as closing does.
    btnOK = GameButton::Text(panel, HANDLER(OnClickClose), ButtonColor::Green, "OK", kButton).Owner();
    btnPlay = GameButton::Text(panel, HANDLER(OnClickPlay), ButtonColor::Green, "Play", kButton,
                               GameButton::kWide, "icon_play")
                  .Owner();
    AddCloseButton();
}
