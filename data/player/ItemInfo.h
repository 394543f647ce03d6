#pragma once

#include <string>

#include "framework/json/JsonField.h"

// The ids of the inventory's items that the game has a use for.
namespace ItemId {

inline constexpr char kCoin[] = "Coin";
inline constexpr char kRainbow[] = "Rainbow";
inline constexpr char kLineBurster[] = "LineBurster";
inline constexpr char kFirecracker[] = "Firecracker";
inline constexpr char kBomb[] = "Bomb";
inline constexpr char kUnlimitedMoves[] = "UnlimitedMoves";
inline constexpr char kAdsFree[] = "adsfree";

inline constexpr const char* kBoosters[] = {kRainbow, kLineBurster, kFirecracker, kBomb, kUnlimitedMoves};

}  // namespace ItemId

// An amount of one item, as a reward or a gift holds it.
struct ItemInfo {
    std::string name;  // An item id.
    int amount = 0;

    bool operator==(const ItemInfo&) const = default;

    void Describe(Brindle::JsonMembers& members) { members("name", name)("amount", amount); }
};
