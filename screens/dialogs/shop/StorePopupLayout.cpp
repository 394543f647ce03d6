/*
 * Builds the shop panel with its list of offers, and replays the list's entrance when ShowList is
 * called. BuildLayout makes one row per offer through BuildRow and keeps the returned picture in
 * itemStartPos, from where a bought pack later flies.
 */
#include <fmt/core.h>

#include "screens/dialogs/shop/StorePopup.h"
#include "widgets/Parts.h"
#include "widgets/Reward.h"
#include "widgets/Theme.h"

namespace {

constexpr Vec2 kRowSize{516, 116};
constexpr float kRowPitch = 122;

}  // namespace

void StorePopup::BuildLayout() {
    Object& panel = AddPanel("Shop", {604, kTallestPanel});
    GameButton::Text(panel, HANDLER(OnClickItem), ButtonColor::Aqua, "Boosters", {0, 322}, {240, 64},
                     "icon_star");
    itemScrollView = Parts::Well(panel, {0, -36}, {540, 634});
    // The well must exist by now, because BuildRow hangs its row on itemScrollView. Row 0 lands at
    // y = 244, row 1 at 122 and row 2 at 0.
    for (std::size_t i = 0; i < itemStartPos.size(); ++i)
        itemStartPos[i] = BuildRow(kBoosterOffers[i], (2 - static_cast<float>(i)) * kRowPitch);
    note = Label::Create(panel, "The last level is near: buy only what you need!", Theme::kNote.Sized(22),
                         {0, -372}, {500, 30})
               .Owner();
    AddCloseButton();
    counters = AddCounterRow();
}

// Answers the booster's picture.
Object& StorePopup::BuildRow(const BoosterOffer& offer, float y) {
    Object& row = Image::Create(*itemScrollView, "panel_card", {0, y}, kRowSize).Owner();
    Object& picture = Parts::Picture(row, ItemSprite(offer.item), {-200, 4}, 88).Owner();
    Parts::Badge(row, fmt::format("x{}", offer.pack), {-168, -28});
    Label::Create(row, offer.name, Theme::kHeading.Sized(28).Aligned(TextAlign::Left), {-26, 30}, {220, 34});
    Label::Create(row, offer.text, Theme::kNote.Sized(21).Aligned(TextAlign::Left), {-26, -16}, {220, 56});
    // The lambda holds a reference to the offer, so the offer must outlive the button. BuildLayout
    // passes elements of kBoosterOffers.
    GameButton::Text(row, {fmt::format("OnClick{}", offer.item), [this, &offer] { BuyItem(offer); }},
                     ButtonColor::Green, std::to_string(offer.price), {168, 2}, {154, 76}, "item_coin");
    return picture;
}

// The rows pop in one after another.
void StorePopup::ShowList() {
    constexpr float kStartScale = 0.9f;
    constexpr float kPopTime = 0.25f;
    constexpr float kStagger = 0.04f;
    float delay = 0;
    for (Object* row : itemScrollView->Children()) {
        // A second press can come while the rows still move, so the old tweens end before the
        // scale is set back.
        Tween::KillAll(*row);
        row->SetScale(kStartScale);
        Tween::Scale(*row, 1, kPopTime).SetEase(Ease::OutBack).SetDelay(delay);
        delay += kStagger;
    }
}
