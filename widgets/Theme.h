#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Label.h"

// The game's colours, type and layers. A screen takes them from here and names none of its own.
namespace Theme {

constexpr Color kBrown = Color::Hex(0x7a3f16);
constexpr Color kTan = Color::Hex(0xb07a45);
constexpr Color kCream = Color::Hex(0xfff4dc);
constexpr Color kBerry = Color::Hex(0xe0286e);
constexpr Color kGreen = Color::Hex(0x3c9a14);
constexpr Color kAqua = Color::Hex(0x2fb4f0);
constexpr Color kGold = Color::Hex(0xffd23f);
constexpr Color kLilac = Color::Hex(0xcdbcff);
constexpr Color kDusk = Color::Hex(0x211356);
constexpr Color kNight = Color::Hex(0x0e0828);
// Lies over the page while a dialog is open.
constexpr Color kVeil = kNight.WithAlpha(0.78f);

constexpr TextStyle Outlined(float size, Color outline, Color fill = Color::White()) {
    return {
        .size = size, .color = fill, .outline = size * 0.09f, .outlineColor = outline, .drop = size * 0.05f};
}

// On cream. Nothing is smaller than 20.
constexpr TextStyle kHeading{.size = 40, .color = kBrown};
constexpr TextStyle kBody{.size = 30, .color = kBrown, .wrap = true};
constexpr TextStyle kNote{.size = 24, .color = kTan, .wrap = true};
// Over pictures, bars and the veil.
constexpr TextStyle kLight = Outlined(32, kDusk);
constexpr TextStyle kCaption = Outlined(22, kDusk);
// On the ribbon, and for amounts beside a reward.
constexpr TextStyle kTitle = Outlined(50, Color::Hex(0x6b0c38));

// Sorting orders. The world lies at 0, and the dialogs take theirs from 100 up as they open.
constexpr int kPageOrder = 10;
constexpr int kQuestBannerOrder = 40;
constexpr int kTutorialOrder = 50;
constexpr int kBannerOrder = 500;
constexpr int kAdOrder = 900;

}  // namespace Theme
