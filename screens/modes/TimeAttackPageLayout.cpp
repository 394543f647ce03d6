/*
 * Lays out the daily challenge's lobby in the content group that AddModeFrame provides. The labels
 * start empty: SetUI and the countdown write them once the page is entered.
 */
#include <fmt/core.h>

#include "progression/modes/TimeAttackReward.h"
#include "screens/modes/TimeAttackPage.h"
#include "widgets/Parts.h"
#include "widgets/Theme.h"

void TimeAttackPage::BuildLayout() {
    constexpr float kBoxPitch = 184;
    AddModeFrame("backdrop_timeattack", "Daily Challenge");
    timeAttackTimer =
        Label::Create(*content, {}, Theme::Outlined(26, Theme::kDusk, Theme::kLilac), {0, 256}, {400, 36});
    description = Label::Create(*content, {}, Theme::kLight, {0, 184}, {596, 90});

    Object& shelf = Image::Create(*content, "panel_dark", {0, -16}, {592, 264}).Owner();
    for (int i = 0; i < std::ssize(rewardBoxes); ++i) {
        // The name counts from 1 and the handler from 0, so RewardBox1 opens index 0. `i` is
        // captured by value, as the loop is long over when a box is tapped.
        ButtonAction open{fmt::format("RewardBox{}", i + 1), [this, i] { OnClickReward(i); }};
        // Indexes 0, 1 and 2 land at x -184, 0 and 184.
        rewardBoxes[i] =
            TimeAttackReward::Create(shelf, std::move(open), i, {kBoxPitch * static_cast<float>(i - 1), 22});
    }

    Object& pill = Image::Create(*content, "panel_dark", {0, -198}, {380, 56}).Owner();
    attemptsText = Label::Create(pill, {}, Theme::kLight.Sized(30), {}, {350, 44});
    GameButton::Text(*content, HANDLER(OnClickStart), ButtonColor::Green, "Start", {0, -300},
                     GameButton::kWide, "icon_play");
}
