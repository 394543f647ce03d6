/*
 * Builds the pause panel with two alternative button groups at the same spot, of which OnWillEnter
 * shows one. Resume and the sound switches stay outside both.
 */
#include "screens/dialogs/level/PausePopup.h"
#include "screens/dialogs/menus/SoundSwitches.h"
#include "widgets/Parts.h"

void PausePopup::BuildLayout() {
    constexpr Vec2 kFull{420, 100};
    constexpr Vec2 kHalf{202, 84};
    Object& panel = AddPanel("Pause", {540, 540});
    panel.Add<SoundSwitches>(Vec2(-80, 120), Vec2(80, 120));
    GameButton::Text(panel, HANDLER(OnClickClose), ButtonColor::Green, "Resume", {0, -170}, kFull,
                     "icon_play");

    contents = Parts::Group(panel, "contents", {0, -50});
    // Centres at -109 and 109 with a width of 202 leave a gap of 16 and span 420, the width of
    // Resume.
    GameButton::Text(*contents, HANDLER(OnClickBack), ButtonColor::Berry, "Quit", {-109, 0}, kHalf,
                     "icon_home");
    GameButton::Text(*contents, HANDLER(OnClickRetry), ButtonColor::Aqua, "Retry", {109, 0}, kHalf,
                     "icon_retry");

    timeAttackContents = Parts::Group(panel, "timeAttackContents", {0, -50});
    GameButton::Text(*timeAttackContents, HANDLER(OnClickBack), ButtonColor::Berry, "Quit", {},
                     {kFull.x, kHalf.y}, "icon_home");
    AddCloseButton();
}
