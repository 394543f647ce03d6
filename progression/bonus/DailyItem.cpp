/*
 * Draws one cell of the calendar from the reward table. Create sets what never changes for a day,
 * namely its number, picture and amount, while SetUI works out the marks, the fading and the
 * highlight from three day indexes. InactiveToday removes the highlight alone and leaves the marks
 * as they are.
 */
#include "progression/bonus/DailyItem.h"

#include <fmt/core.h>

#include "data/player/ItemInfo.h"
#include "progression/bonus/BonusCycle.h"
#include "widgets/Parts.h"
#include "widgets/Reward.h"
#include "widgets/Theme.h"

namespace {

constexpr float kPastAlpha = 0.4f;

}  // namespace

DailyItem& DailyItem::Create(Object& parent, int index, Vec2 position, Vec2 size) {
    const BonusReward& reward = BonusCycle::kRewards[index];
    // The last day's card is a wide one, and has its parts side by side.
    const bool isLast = index == BonusCycle::kDayCount - 1;
    const Vec2 middle{0, isLast ? 3 : 0};
    const std::string_view coins = isLast ? "coins_large" : "coins_small";

    Image& card = Image::Create(parent, "panel_card", position, size);
    Object& cell = card.Owner();
    auto& item = cell.Add<DailyItem>();
    item.card = card;
    item.todayEffect = Parts::Shine(cell, middle, 140);
    // Coins have a small and a large picture to suit the card; other items use their usual sprite.
    item.picture = Parts::Picture(cell, reward.item == ItemId::kCoin ? coins : ItemSprite(reward.item),
                                  middle, isLast ? 104 : 78);
    Label::Create(cell, fmt::format("Day {}", index + 1), Theme::kHeading.Sized(isLast ? 40 : 27),
                  isLast ? Vec2(-150, 3) : Vec2(0, 58));
    Label::Create(cell, fmt::format("x{}", reward.amount), Theme::kTitle.Sized(isLast ? 46 : 30),
                  isLast ? Vec2(150, 3) : Vec2(0, -50));
    item.check = Parts::Picture(cell, "check_mark", middle, 64).Owner();
    item.miss = Parts::Picture(cell, "miss_mark", middle, 64).Owner();
    return item;
}

// With receiveIndex 1 and todayIndex 4 the cycle is broken: cells 0 and 1 are ticked, cell 2 is
// marked as missed, and the others stay plain, today's included. Only the first missed day is
// marked, as that is the day a continued cycle resumes with. A receiveIndex of -1 means that
// nothing was taken yet and ticks no cell.
void DailyItem::SetUI(int index, int receiveIndex, int todayIndex) {
    const bool isBroken = receiveIndex + 1 < todayIndex;
    const bool isReceived = index <= receiveIndex;
    const bool isMissed = isBroken && index == receiveIndex + 1;
    check->SetActive(isReceived);
    miss->SetActive(isMissed);
    picture->color.a = isReceived || isMissed ? kPastAlpha : 1;
    // A day already taken today keeps its gold card but loses the shine.
    ShowToday(!isBroken && index == todayIndex, !isReceived);
}

void DailyItem::ShowToday(bool isToday, bool isWaiting) {
    card->SetSprite(isToday ? "panel_card_gold" : "panel_card");
    todayEffect->SetActive(isToday && isWaiting);
}
