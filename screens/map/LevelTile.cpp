/*
 * Draws a numbered tile in one of three looks. OnCreate builds the parts once, hidden or not, and
 * Show then sets the texts, pictures and visibility for what the tile stands for now, so a tile
 * can be shown again with other data. Show also stores the number and the look, which a subclass
 * can read when the tile is tapped.
 */
#include "screens/map/LevelTile.h"

#include <fmt/core.h>

#include "framework/effects/ScaleUpDownAnimation.h"
#include "widgets/Parts.h"
#include "widgets/Theme.h"

namespace {

// The part of the face that depends on the look. A textY of 20 or 12 lifts the number clear of the
// padlock or the stars below it; the open tile has neither and keeps it at 5.
struct TileStyle {
    std::string_view sprite;
    TextStyle text;
    float textY;
};

// In the order of LevelTile::Look.
constexpr TileStyle kStyles[] = {
    {"button_dusk", Theme::Outlined(48, Theme::kDusk, Theme::kLilac), 20},
    {"button_berry", Theme::kTitle.Sized(56), 5},
    {"button_aqua", Theme::Outlined(54, Theme::kDusk), 12},
};
// From level 100 on.
constexpr float kLongNumberScale = 0.82f;
constexpr int kFirstLongNumber = 100;

// Read with the index of each star, so it needs at least LevelData::kMaxStars entries.
constexpr Vec2 kStarPlaces[] = {{-35, -45}, {0, -53}, {35, -45}};
constexpr float kPulseScale = 1.1f;
constexpr float kPulseTime = 0.45f;

}  // namespace

void LevelTile::OnCreate() {
    glow = Parts::Shine(Owner(), {}, 2.1f * kSize);
    glow->SetSiblingIndex(0);
    glow->SetLocalPosition({0, 0, 1});  // On the map, behind the neighbours too.
    // Relies on a GameButton on the same object, which Create puts there before it adds the tile.
    face = Owner().Get<GameButton>()->face;
    face->borderScale = 1.2f;

    Object& parent = face->Owner();
    levelnum = Label::Create(parent, {}, {}, {}, {kSize - 16, 70});
    Image& padlock = Parts::Picture(parent, "icon_lock", {0, -23}, 34);
    padlock.color = Theme::kLilac;
    lockObj = padlock.Owner();
    starRoot = Parts::Group(parent, "starRoot");
    for (std::size_t i = 0; i < star.size(); ++i)
        star[i] = Parts::Picture(*starRoot, "star", kStarPlaces[i], 42);
    box = Parts::Picture(parent, "chest_wood_closed", {52, 70}, 66);
    curEffect = Owner().Add<Brindle::ScaleUpDownAnimation>(kPulseScale, kPulseTime);
}

void LevelTile::Show(std::string_view kind, int shownNumber, Look shownLook, int stars,
                     std::string_view chest) {
    number = shownNumber;
    look = shownLook;
    Owner().SetName(fmt::format("{}{}", kind, number));

    // The enum's value is the index: Locked 0, Open 1, Cleared 2. A new look needs its row at the
    // same position.
    const TileStyle& style = kStyles[static_cast<int>(look)];
    face->SetSprite(style.sprite);
    levelnum->SetText(std::to_string(number));
    // Always starts from the style's own size, so repeated calls don't shrink the text further. An
    // open tile has 56 up to level 99 and 56 * 0.82 = 45.92 from 100 on.
    levelnum->SetStyle(
        style.text.Sized(style.text.size * (number >= kFirstLongNumber ? kLongNumberScale : 1)));
    levelnum->GetRect().SetAnchoredPosition({0, style.textY});

    lockObj->SetActive(look == Look::Locked);
    starRoot->SetActive(look == Look::Cleared);
    // With 2 stars, indexes 0 and 1 are filled and index 2 is empty.
    for (int i = 0; i < std::ssize(star); ++i) star[i]->SetSprite(i < stars ? "star" : "star_empty_dark");
    box->Owner().SetActive(!chest.empty());
    if (!chest.empty()) box->SetSprite(chest);

    glow->SetActive(look == Look::Open);
    curEffect->SetEnabled(look == Look::Open);
    // The pulse works on this same object and may be switched off halfway, which would leave the
    // tile enlarged.
    if (look != Look::Open) Owner().SetScale(1);
}
