#pragma once

// Where a goal that pays a reward stands. Lists show their rows in this order.
enum class RewardState { Ready, Open, Claimed };

constexpr RewardState RewardStateOf(int progress, int target, bool isClaimed) {
    if (isClaimed) return RewardState::Claimed;
    return progress >= target ? RewardState::Ready : RewardState::Open;
}
