/*
 * Builds the fixed parts of the gift dialog and refills its row of items on each SetUI. Spacing
 * and scale both follow from the number of items, so that few items look large and many still fit
 * the well.
 */
#include <fmt/core.h>

#include "progression/gifts/GiftPopup.h"
#include "widgets/Parts.h"
#include "widgets/Reward.h"
#include "widgets/Theme.h"

namespace {

// By the number of items shown.
constexpr float kSpacings[] = {90, 90, 90, 90, 90, 80, 72, 65};
// The table's last index, 7. A count held to it is always a valid index, and entry 0 serves a gift
// with no items.
constexpr int kMostShown = std::ssize(kSpacings) - 1;
constexpr Vec2 kWellSize{500, 170};
constexpr float kRowWidth = 476;
constexpr float kLargestRowScale = 1.25f;

}  // namespace

void GiftPopup::BuildLayout() {
    counters = AddCounterRow();
    Object& panel = AddPanel("Gift", {580, 680});
    Parts::Shine(panel, {0, 176}, 240);
    box = Parts::Picture(panel, "gift_berry_closed", {0, 180}, 160);
    message = Label::Create(panel, {}, Theme::kHeading, {0, 60}, {480, 54});
    row = Parts::Group(Parts::Well(panel, {0, -66}, kWellSize), "items");
    GameButton::Text(panel, HANDLER(OnClickReward), ButtonColor::Green, "Collect", {0, -230});
}

void GiftPopup::SetUI() {
    message->SetText(gift.items.size() > 1 ? "Get presents!" : "Get a gift!");
    row->DestroyChildren();
    itemIcons.clear();

    const int count = std::min(static_cast<int>(gift.items.size()), kMostShown);
    const float spacing = kSpacings[count];
    // One item would give 476 / 90 = 5.3 and is held to 1.25; seven give 476 / (65 * 7) = 1.05. An
    // empty row counts as one item, which avoids a division by zero.
    row->SetScale(std::min(kLargestRowScale, kRowWidth / (spacing * static_cast<float>(std::max(count, 1)))));
    for (int i = 0; i < count; ++i) {
        const ItemInfo& item = gift.items[i];
        // Centres the slots around zero: three items at a spacing of 90 land at -90, 0 and 90.
        Object& slot = Parts::Group(*row, "item", {spacing * static_cast<float>(2 * i + 1 - count) / 2, 0});
        itemIcons.emplace_back(Parts::Picture(slot, ItemSprite(item.name), {0, 18}, spacing - 12).Owner());
        Label::Create(slot, fmt::format("x{}", item.amount), Theme::kTitle.Sized(28), {0, -40},
                      {spacing - 2, 38});
    }
}
