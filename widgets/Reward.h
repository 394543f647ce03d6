#pragma once

#include <string>
#include <string_view>

// An amount of an inventory item and where it comes from. It is also the parameter of "RewardPopup".
struct Reward {
    std::string item;
    int count = 0;
    std::string from;
};

// Adds it to the inventory and answers the item's new total.
int Grant(const Reward& reward);

// The square picture of an inventory item; the coin's for an item that has none.
std::string_view ItemSprite(std::string_view item);
