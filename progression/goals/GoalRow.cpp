/*
 * Draws one goal as a card with a picture and texts, a progress bar, and a reward that shares the
 * right side with a button or a check mark. OnCreate builds the parts without data, and SetTexts,
 * SetReward and SetState each fill in their own share. SetState also lays out the reward, which
 * depends on whether the row has an openButton, so that button has to exist before the state is
 * set.
 */
#include "progression/goals/GoalRow.h"

#include "widgets/Parts.h"
#include "widgets/Reward.h"
#include "widgets/Theme.h"

namespace {

// The column between the picture and the reward.
constexpr float kTextX = -18;
// Reaches from -156 to 120, which leaves 10 between the text and the picture.
constexpr float kTextWidth = 276;

}  // namespace

void GoalRow::OnCreate() {
    Object& row = Owner();
    card = row.Add<Image>("panel_card");
    picture = Parts::Picture(row, "medal", {-208, 3}, 84);
    title = Label::Create(row, {}, Theme::kBody.Sized(26).Aligned(TextAlign::Left));
    description = Label::Create(row, {}, Theme::kNote.Sized(21).Aligned(TextAlign::Left), {kTextX, 10},
                                {kTextWidth, 28});
    bar = GoalBar::Create(row, {kTextX, -28}, {kTextWidth, 32});

    reward = UiRect::Create(row, "reward");
    // Created with no size, as SetState gives it one to suit the state.
    rewardIcon = Parts::Picture(reward->Owner(), "item_coin", {}, 0);
    rewardCount = Label::Create(reward->Owner(), {}, Theme::kTitle.Sized(28));
    claimBtn =
        GameButton::Text(row, HANDLER(OnClickGet), ButtonColor::Green, "Claim", kButtonPosition, kButtonSize)
            .Owner();
    clear = Parts::Picture(row, "check_mark", {kButtonPosition.x, 3}, 68).Owner();
}

void GoalRow::SetTexts(std::string_view heading, std::string_view detail) {
    const bool hasDetail = !detail.empty();
    title->SetText(heading);
    // Without a detail the title takes over its room: the box grows from 34 to 64 high, while its
    // top edge stays at 39 + 17 = 24 + 32 = 56.
    title->GetRect()
        .SetAnchoredPosition({kTextX, hasDetail ? 39 : 24})
        .SetSize({kTextWidth, hasDetail ? 34 : 64});
    description->SetText(detail);
}

void GoalRow::SetReward(std::string_view item, std::string_view amount) {
    rewardIcon->SetSprite(ItemSprite(item));
    rewardCount->SetText(amount);
}

void GoalRow::SetState(RewardState state) {
    card->SetSprite(state == RewardState::Ready ? "panel_card_gold" : "panel_card");
    claimBtn->SetActive(state == RewardState::Ready);
    // Not every row has this button, so the handle may be empty.
    if (openButton) openButton->SetActive(state == RewardState::Open);
    clear->SetActive(state == RewardState::Claimed);
    // Once claimed, the check mark takes the place of the reward.
    reward->Owner().SetActive(state != RewardState::Claimed);

    // Above a button the reward makes do with one line.
    const bool isOneLine = state == RewardState::Ready || openButton;
    reward->SetAnchoredPosition({kButtonPosition.x, isOneLine ? 36 : 0});
    // On one line the icon is 44 wide and sits left of the amount; otherwise it is 72 wide and
    // sits above it.
    rewardIcon->GetRect().SetAnchoredPosition(isOneLine ? Vec2(-28, 0) : Vec2(0, 15));
    rewardIcon->GetRect().SetSize(Vec2(isOneLine ? 44.0f : 72.0f));
    rewardCount->GetRect().SetAnchoredPosition(isOneLine ? Vec2(26, 0) : Vec2(0, -32));
}
