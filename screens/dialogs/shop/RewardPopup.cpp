/*
 * Entering fills the icon and count, then one routine grants the reward, waits for its flight to
 * the counter and hides the popup.
 */
#include "screens/dialogs/shop/RewardPopup.h"

#include <fmt/core.h>

namespace {

constexpr float kGrantDelay = 0.2f;
constexpr float kLinger = 0.7f;

}  // namespace

void RewardPopup::OnWillEnter(const std::any& param) {
    const auto reward = Brindle::Unbox<Reward>(param);
    rewardIcon->SetSprite(ItemSprite(reward.item));
    rewardCount->SetText(fmt::format("x{}", reward.count));
    StartRoutine(CoAnimationReward(reward));
}

Routine RewardPopup::CoAnimationReward(Reward reward) {
    co_await Seconds(kGrantDelay);
    // The grant comes before the flight because the flight is given the total it returns.
    const int total = Grant(reward);
    co_await counters->FlyIn(reward.item, rewardIcon->Owner(), total);
    co_await Seconds(kLinger);
    Hide();
}
