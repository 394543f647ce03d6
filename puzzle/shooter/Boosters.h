#pragma once

#include <array>
#include <string_view>

#include "data/levels/BubbleType.h"
#include "data/player/ItemInfo.h"
#include "data/saves/SaveRecords.h"

// The four boosters that are balls.
struct Booster {
    std::string_view id;
    BubbleType ball;
    // The bubble that gives it in time attack.
    BubbleType pickUp;
    int unlockLevel;
    int UserDataRoot::*useCount;
    // Each of these numbers of uses is an achievement, named after the number and this text.
    std::array<int, 4> milestones;
    std::string_view achievement;
};

// clang-format off
inline constexpr Booster kBoosters[] = {
    {ItemId::kFirecracker, BubbleType::Firecracker, BubbleType::ItemFirecracker,  6,
     &UserDataRoot::useFirecrackerCount, {10, 20, 40, 60}, "FIRECRACKER"},
    {ItemId::kBomb,        BubbleType::Bomb,        BubbleType::ItemBomb,         9,
     &UserDataRoot::useBombCount,        { 2,  5, 10, 20}, "BOMB"},
    {ItemId::kLineBurster, BubbleType::LineBurster, BubbleType::ItemLineBurster, 17,
     &UserDataRoot::useLineBursterCount, { 2,  5, 10, 20}, "LINEBURSTER"},
    {ItemId::kRainbow,     BubbleType::Rainbow,     BubbleType::ItemRainbow,     20,
     &UserDataRoot::useRainbowCount,     { 2,  5, 10, 20}, "RAINBOW"},
};
// clang-format on

constexpr int kUnlimitedMovesUnlockLevel = 40;

// The booster whose field has that value, or null.
template <class Value>
constexpr const Booster* FindBooster(Value Booster::*field, const Value& value) {
    for (const Booster& booster : kBoosters)
        if (booster.*field == value) return &booster;
    return nullptr;
}
