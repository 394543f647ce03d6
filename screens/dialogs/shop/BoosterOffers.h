#pragma once

#include <string_view>

#include "board/kinds/BubbleItems.h"
#include "data/player/ItemInfo.h"

// A pack of one booster for coins, as the shop and the item store both sell it.
struct BoosterOffer {
    BubbleItems booster;
    std::string_view item;
    int price;
    int pack;
    std::string_view name;
    std::string_view text;
};

inline constexpr BoosterOffer kBoosterOffers[] = {
    {BubbleItems::Rainbow, ItemId::kRainbow, 100, 3, "Rainbow", "Can be matched\nwith any bubbles!"},
    {BubbleItems::Bomb, ItemId::kBomb, 200, 3, "Bomb", "Removes everything\nin a radius of 2!"},
    {BubbleItems::LineBurster, ItemId::kLineBurster, 200, 3, "Line Burster", "Removes a row of\neverything!"},
    {BubbleItems::Firecracker, ItemId::kFirecracker, 300, 3, "Firecracker",
     "Removes everything\nin its way!"},
    {BubbleItems::UnlimitedMoves, ItemId::kUnlimitedMoves, 500, 1, "Unlimited Moves",
     "Get unlimited moves\nand 3 stars"},
};
