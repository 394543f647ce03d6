/*
 * Builds the counter row and the panel, and sets the handles that the entry code fills with sprite
 * and text.
 */
#include "screens/dialogs/shop/RewardPopup.h"
#include "widgets/Parts.h"
#include "widgets/Theme.h"

void RewardPopup::BuildLayout() {
    counters = AddCounterRow();
    Object& panel = AddPanel("Reward", {480, 420});
    Parts::Shine(panel, {0, 14}, 300);
    rewardIcon = Parts::Picture(panel, "item_coin", {0, 14}, 150);
    rewardCount = Label::Create(panel, {}, Theme::kTitle.Sized(60), {0, -116}, {360, 76});
}
