/*
 * Fills one row of the achievement list from the achievement's current state and saved counts; a
 * later change shows only when SetData runs again.
 */
#include "progression/achievements/AchievementItem.h"

#include <fmt/core.h>

#include "progression/achievements/AchievementProgress.h"
#include "widgets/Theme.h"

namespace {

constexpr Color kShadow = Theme::kBrown.WithAlpha(0.4f);

}  // namespace

RewardState AchievementItem::StateOf(const Achievement& achievement) {
    const STATE state = achievement.State();
    if (state == STATE::TRACKING) return RewardState::Open;
    return state == STATE::ACHIEVED ? RewardState::Ready : RewardState::Claimed;
}

void AchievementItem::SetData(Achievement& shown) {
    achievement = shown;
    const RewardState state = StateOf(shown);
    const auto [value, target] = AchievementProgress::Of(shown.Info());
    picture->SetSprite(shown.Info().Medal());
    // Set in both cases because a row is reused: after sorting it may show another achievement,
    // and white removes an earlier shadow.
    picture->color = state == RewardState::Open ? kShadow : Color::White();
    SetTexts(shown.Title(), shown.Description());
    bar->Set(value, target);
    SetReward(shown.ItemName(), fmt::format("x{}", shown.RewardCount()));
    SetState(state);
}
