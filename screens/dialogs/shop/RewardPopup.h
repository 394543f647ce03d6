#pragma once

#include "widgets/Dialog.h"
#include "widgets/ItemCounterRow.h"
#include "widgets/Reward.h"

// Grants the Reward that it is opened with, shows it flying to its counter and closes by itself.
class RewardPopup : public Dialog {
public:
    void OnWillEnter(const std::any& param) override;

private:
    void BuildLayout() override;
    void OnEscape() override {}
    Routine CoAnimationReward(Reward reward);

    Handle<ItemCounterRow> counters;
    Handle<Image> rewardIcon;
    Handle<Label> rewardCount;
};
