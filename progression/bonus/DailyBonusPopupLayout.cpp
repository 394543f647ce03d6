/*
 * Builds the dialog's parts and keeps handles to those that the dialog's logic switches later. The
 * three footers share one place, since SetUI shows only the one that fits the stage, and the
 * reward panel lies over the whole calendar. Cells are added in day order, so that an index into
 * dailyItems is also the index of the day. The parts start without their final state; SetUI and
 * SetRewardPopup supply it.
 */
#include "progression/bonus/DailyBonusPopup.h"
#include "progression/bonus/DailyItem.h"
#include "widgets/Parts.h"
#include "widgets/Theme.h"

namespace {

constexpr int kColumns = 3;
constexpr Vec2 kCellSize{168, 168};
constexpr float kCellGap = 6;
constexpr float kLastCellHeight = 132;
constexpr float kFooterY = -286;

// The plain reward button takes the video button's room too when there is no video.
constexpr Vec2 kRewardButtonSize{380, 100};
constexpr float kUpperButtonY = -104;
constexpr float kLowerButtonY = -216;

}  // namespace

void DailyBonusPopup::BuildLayout() {
    Object& panel = AddPanel("Daily Bonus", {596, 820});
    AddCalendar(panel);
    AddFooters(panel);
    closeButton = AddCloseButton();
    AddRewardPanel();
    counters = AddCounterRow();
}

void DailyBonusPopup::AddCalendar(Object& panel) {
    // 174 each way, from one cell's centre to the next.
    constexpr Vec2 kPitch = kCellSize + kCellGap;
    constexpr float kTopRowY = 156;
    Object& well = Parts::Well(panel, {0, 78}, {536, 500});
    constexpr int kLastDay = BonusCycle::kDayCount - 1;
    for (int day = 0; day < kLastDay; ++day) {
        // Columns run from -1 to 1 and rows go downwards. Index 4 gives column 0 and row -1, so
        // its cell is centred at (0, 156 - 174) = (0, -18).
        const Vec2 place(day % kColumns - 1, -(day / kColumns));
        dailyItems.emplace_back(DailyItem::Create(well, day, place * kPitch + Vec2(0, kTopRowY), kCellSize));
    }
    // The last day has a row to itself, as wide as three cells with their gaps: 3 * 174 - 6 = 516.
    // Its top edge at -174 + 66 = -108 keeps the gap of 6 below the second row, which ends at
    // -102.
    dailyItems.emplace_back(
        DailyItem::Create(well, kLastDay, {0, -174}, {kColumns * kPitch.x - kCellGap, kLastCellHeight}));
}

void DailyBonusPopup::AddFooters(Object& panel) {
    const auto addCaption = [](Object& footer, std::string_view text) {
        Label::Create(footer, text, Theme::kBody.Sized(28), {0, 80}, {520, 40});
    };
    claim = Parts::Group(panel, "claim", {0, kFooterY});
    addCaption(*claim, "Come back every day for a new reward!");
    GameButton::Text(*claim, HANDLER(OnClickClaim), ButtonColor::Green, "Claim", {0, -8});

    next = Parts::Group(panel, "next", {0, kFooterY});
    addCaption(*next, "Your next reward comes in");
    nextTime =
        Label::Create(Parts::Well(*next, {0, -4}, {320, 88}), {}, Theme::kHeading.Sized(54), {}, {280, 72});

    miss = Parts::Group(panel, "miss", {0, kFooterY});
    addCaption(*miss, "Oh no, you missed a day!");
    // The buttons have a group of their own, so that the caption can show before they do.
    missButtons = Parts::Group(*miss, "buttons", {0, -8});
    // Together the two buttons span -262 to 262 with 16 between them, which keeps the uneven pair
    // centred.
    GameButton::Text(*missButtons, HANDLER(OnClickRestart), ButtonColor::Aqua, "Restart", {-156, 0},
                     {212, 92});
    GameButton::Text(*missButtons, HANDLER(OnClickContinue), ButtonColor::Green, "Continue", {114, 0},
                     {296, 92}, "icon_video");
}

// It covers the calendar, but not the counters that the reward flies to.
void DailyBonusPopup::AddRewardPanel() {
    rewardPopup = UiRect::Create(Surround(), "rewardPopup").Stretch().Owner();
    Parts::Veil(*rewardPopup);
    rewardPopupForm = Parts::Panel(*rewardPopup, {}, {500, 620});
    Object& form = *rewardPopupForm;
    Parts::Ribbon(form, "Reward", {0, 298}, 400);
    Parts::Shine(form, {0, 122}, 270);
    // Only a first picture: SetRewardPopup sets the day's sprite and count before it shows the
    // panel.
    rewardIcon = Parts::Picture(form, "item_coin", {0, 122}, 140);
    rewardCount = Label::Create(form, {}, Theme::kTitle.Sized(60), {0, 4}, {360, 76});
    btnDoubleReward = GameButton::Text(form, HANDLER(OnClickDoubleReward), ButtonColor::Gold, "Double it",
                                       {0, kUpperButtonY}, kRewardButtonSize, "icon_video");
    // Created without a position, because OfferDouble places it each time before the panel opens.
    btnReward =
        GameButton::Text(form, HANDLER(OnClickReward), ButtonColor::Green, "Collect", {}, kRewardButtonSize);
}

void DailyBonusPopup::OfferDouble(bool isOffered) {
    btnDoubleReward->Owner().SetActive(isOffered);
    // Alone, the plain button sits midway between the two places, at (-104 - 216) / 2 = -160.
    btnReward->GetRect().SetAnchoredPosition(
        {0, isOffered ? kLowerButtonY : (kUpperButtonY + kLowerButtonY) / 2});
}
