/*
 * Builds the dialog with its title and fail text empty, for OnWillEnter to fill in.
 */
#include "screens/dialogs/level/FailPopup.h"
#include "widgets/Parts.h"
#include "widgets/Theme.h"

void FailPopup::BuildLayout() {
    constexpr Vec2 kButtonPosition{0, -190};
    AddWallet();
    Object& panel = AddPanel({}, {560, 600});
    panel.GetRect()->SetAnchoredPosition({0, 40});
    Parts::Picture(panel, "mascot_sad", {0, 104}, 230);
    failText = Label::Create(panel, {}, Theme::kHeading.Sized(52), {0, -66}, {460, 70});
    // Retry and OK share one position, because OnWillEnter activates just one of them.
    btnRetry = GameButton::Text(panel, HANDLER(OnClickRetry), ButtonColor::Green, "Retry", kButtonPosition,
                                GameButton::kWide, "icon_retry")
                   .Owner();
    btnTimeAttackClose =
        GameButton::Text(panel, HANDLER(OnClickClose), ButtonColor::Aqua, "OK", kButtonPosition).Owner();
    AddCloseButton();
    // It hangs under the panel, whose bottom edge is at 40 - 300 = -260; the button's top is at
    // -284.
    changeLevel = GameButton::Text(Window(), HANDLER(OnClickChangeLevel), ButtonColor::Gold, "Easier level",
                                   {0, -330}, {400, 92}, "icon_video")
                      .Owner();
}
