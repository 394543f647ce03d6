/*
 * Builds one quest tile in the layout of its place and updates it afterwards. Create adds the
 * children from back to front, so their order in the code is the order in which they cover each
 * other. The bar, the gold card and the pulse are made together and only for the clear dialog,
 * which is why SetQuest tests the bar alone before it touches all three.
 */
#include "progression/quests/DailyQuestTile.h"

#include "framework/TextMeshEx.h"
#include "framework/effects/ScaleUpDownAnimation.h"
#include "progression/goals/GoalBar.h"
#include "widgets/Parts.h"
#include "widgets/Theme.h"

namespace {

struct TileLayout {
    // Distance from one tile to the next. Slot 1 sits in the middle, so a pitch of 118 puts the
    // tiles at -118, 0 and 118.
    float pitch;
    Vec2 icon;
    float iconSize;
    Vec2 count;
    Vec2 countBox;
    TextStyle style;
};

// In the order of DailyQuestBanner::Place.
constexpr TileLayout kLayouts[] = {
    {118, {-30, 2}, 34, {25, 2}, {62, 40}, Theme::kHeading.Sized(30)},
    {162, {0, 22}, 50, {0, -30}, {130, 40}, Theme::kHeading.Sized(34)},
    {162, {-38, 22}, 46, {32, 22}, {76, 44}, Theme::kHeading.Sized(32)},
};

constexpr Vec2 kCardSize{156, DailyQuestBanner::kSize.y};
// The disc's size as a share of the picture's width: a picture 50 wide gets a disc of 62.
constexpr float kPlateShare = 1.24f;
// These two are in shares of the icon too.
constexpr float kMarkShare = 0.76f;
constexpr Vec2 kMarkOffset{0.3f, -0.25f};

}  // namespace

DailyQuestTile& DailyQuestTile::Create(Object& banner, DailyQuestBanner::Place place, int slot) {
    using enum DailyQuestBanner::Place;
    const TileLayout& layout = kLayouts[static_cast<int>(place)];
    Object& object = Parts::Group(banner, "quest", {static_cast<float>(slot - 1) * layout.pitch, 0});
    auto& tile = object.Add<DailyQuestTile>();

    if (place != Level) Image::Create(object, "panel_card", {}, kCardSize);
    if (place == ClearPopup) {
        tile.readyEffect = Image::Create(object, "panel_card_gold", {}, kCardSize).Owner();
        // The shine and the dot are children of the gold card, so switching the card switches them
        // too.
        Parts::Shine(*tile.readyEffect, layout.icon, 80);
        Parts::AlertDot(*tile.readyEffect, kCardSize / 2.0f - 10.0f);
        tile.bar = GoalBar::Create(object, {0, -28}, {132, 30});
    }
    tile.icon = Parts::Picture(object, "b_red", layout.icon, layout.iconSize);
    AddPlate(tile.icon->GetRect());
    if (place == ClearPopup) tile.readyPulse = tile.icon->Owner().Add<Brindle::ScaleUpDownAnimation>();
    tile.collectCount = Label::Create(object, {}, layout.style, layout.count, layout.countBox);
    tile.objClear = Parts::Picture(object, "check_mark", layout.icon + kMarkOffset * layout.iconSize,
                                   kMarkShare * layout.iconSize)
                        .Owner();
    return tile;
}

void DailyQuestTile::AddPlate(const UiRect& picture) {
    Object& front = picture.Owner();
    Image& plate =
        Parts::Picture(*front.Parent(), "circle", picture.AnchoredPosition(), picture.Size().x * kPlateShare);
    plate.color = Theme::kDusk.WithAlpha(0.68f);
    // The disc is made after the picture and would cover it. Taking over the picture's place among
    // its siblings puts it behind.
    plate.Owner().SetSiblingIndex(front.SiblingIndex());
}

void DailyQuestTile::SetQuest(const DailyQuestData& quest) {
    icon->SetSprite(quest.SpriteName());
    // The check mark means claimed. A quest that is finished but unclaimed shows the gold card
    // instead, where the tile has one.
    objClear->SetActive(quest.State() == RewardState::Claimed);
    if (!bar) return;

    const bool isReady = quest.State() == RewardState::Ready;
    bar->Set(quest.count, quest.target);
    readyEffect->SetActive(isReady);
    readyPulse->SetEnabled(isReady);
    // The pulse may be switched off halfway through, so the picture is put back to its full size.
    icon->Owner().SetScale(1);
}

void DailyQuestTile::SetCollectCount(int count) {
    collectCount->SetText("+" + Brindle::TextMeshEx::FormatNumber(count));
}
