/*
 * Places the counters from left to right in the order of the table, moving a left edge along by
 * each width and gap.
 */
#include "widgets/ItemCounterRow.h"

#include "data/player/ItemInfo.h"
#include "engine/ui/Canvas.h"

ItemCounterRow& ItemCounterRow::Create(Object& parent) {
    constexpr std::pair<const char*, float> kWidths[] = {
        {ItemId::kCoin, 134},       {ItemId::kBomb, 90},        {ItemId::kRainbow, 90},
        {ItemId::kLineBurster, 90}, {ItemId::kFirecracker, 90}, {ItemId::kUnlimitedMoves, 90},
    };
    constexpr float kGap = 7;
    constexpr float kMargin = 12;
    const Vec2 size{Canvas::kReferenceSize.x, kHeight};
    Object& object =
        UiRect::Create(parent, "counters", {0, -kHeight / 2}, size).SetAnchor(Anchor::kTop).Owner();
    auto& row = object.Add<ItemCounterRow>();
    float left = kMargin - size.x / 2;
    for (const auto& [item, width] : kWidths) {
        // Counters are placed by their centres. Measured from the row's left edge, the coin's is
        // at 12 + 67 = 79, and the next counter starts at 12 + 134 + 7 = 153.
        row.counters.emplace_back(ItemCounter::Create(object, item, {left + width / 2, 0}, width));
        left += width + kGap;
    }
    return row;
}

ItemCounter& ItemCounterRow::Of(std::string_view item) const {
    for (const auto& counter : counters)
        if (counter->Item() == item) return *counter;
    // The coin must stay first in the table for this fallback to find it.
    return *counters.front();
}

void ItemCounterRow::Refresh() {
    for (const auto& counter : counters) counter->Refresh();
}
