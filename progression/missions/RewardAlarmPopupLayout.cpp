/*
 * Builds the rewards dialog from three like entries and keeps their handles, through which
 * SetBtn() later sets text, lock and dot.
 */
#include "progression/missions/RewardAlarmPopup.h"
#include "widgets/Parts.h"
#include "widgets/Theme.h"

void RewardAlarmPopup::BuildLayout() {
    Object& panel = AddPanel("Rewards", {560, 540});
    // The entries stand 138 apart and are 124 high, which leaves 14 between them.
    missionDailies = AddEntry(panel, HANDLER(OnClickMissionDailies), "menu_missions", 122);
    missionWeeklies = AddEntry(panel, HANDLER(OnClickMissionWeeklies), "menu_weeklies", -16);
    achievement = AddEntry(panel, HANDLER(OnClickAchievement), "menu_awards", -154);
    AddCloseButton();
}

RewardAlarmPopup::Entry RewardAlarmPopup::AddEntry(Object& panel, ButtonAction action,
                                                   std::string_view picture, float y) {
    constexpr Vec2 kSize{464, 124};
    GameButton& button = GameButton::Picture(panel, std::move(action), "button_aqua", {0, y}, kSize);
    Object& face = button.Face();
    Parts::Picture(face, picture, {-166, 5}, 88);
    // Every entry gets both a padlock and a dot, and Entry::Set() chooses which to show. The dot's
    // place is 464 / 2 - 10 = 222 by 124 / 2 - 10 = 52, just inside a corner.
    return {
        .button = button,
        .text = Label::Create(face, {}, Theme::kLight.Sized(34), {48, 4}, {310, 88}),
        .lock = Parts::Picture(face, "padlock", {-138, -16}, 48).Owner(),
        .noti = Parts::AlertDot(face, kSize / 2.0f - 10.0f),
    };
}
