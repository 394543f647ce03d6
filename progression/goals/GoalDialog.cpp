/*
 * Gives goal dialogs their list and their way of paying: Claim hands the reward to the reward
 * dialog and reports back in two steps, first the grant and then the closing.
 */
#include "progression/goals/GoalDialog.h"

#include "data/player/InventoryData.h"
#include "engine/ui/layout/StackLayoutGroup.h"
#include "engine/ui/scroll/ScrollView.h"
#include "framework/popups/BRPopupManager.h"
#include "progression/goals/GoalRow.h"
#include "widgets/Parts.h"

ScrollView& GoalDialog::AddList(Object& panel, std::string name, float top, float bottom) {
    constexpr float kRim = 4;
    constexpr float kGap = 6;
    // Rim and gap on both sides make the well 20 wider than a row.
    const Vec2 size{GoalRow::kSize.x + 2 * (kRim + kGap), top - bottom};
    Object& well = Parts::Well(panel, {0, (top + bottom) / 2}, size);
    ScrollView& list = ScrollView::Create(well, std::move(name), {}, size - 2 * kRim);
    list.StackContent(kGap).padding = {0, kGap, 0, kGap};
    return list;
}

void GoalDialog::Claim(const Reward& reward, std::function<void()> markClaimed,
                       std::function<void()> onPaid) {
    // When a reward dialog is already open or the press is refused, neither callback runs.
    if (Brindle::BRPopupManager::IsOpenedPopup("RewardPopup") || !AcceptPress()) return;
    // Listens before the reward dialog opens, so that a grant made while it opens is noticed too.
    InventoryData::OnChangedItem().Add(*this, [this, markClaimed = std::move(markClaimed)](auto, int) {
        InventoryData::OnChangedItem().Remove(*this);
        markClaimed();
    });
    Open("RewardPopup", reward, [onPaid = std::move(onPaid)](const std::any&) { onPaid(); });
}
