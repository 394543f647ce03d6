#pragma once

#include <string_view>

#include "data/levels/BubbleType.h"

// What a daily quest can ask for beside a colour. The draws pick from these lists in their order.
struct DailyQuestKind {
    BubbleType type;
    int target;
    std::string_view sprite;
    // How far the player must have come to be asked for it.
    int fromLevel = 0;
};

inline constexpr DailyQuestKind kObstacleQuests[] = {
    {BubbleType::Chain, 25, "b_chain", 521},     {BubbleType::Stone, 40, "b_stone2", 441},
    {BubbleType::Shining, 80, "b_shining", 211}, {BubbleType::Cloud, 80, "b_cloud", 190},
    {BubbleType::Ice, 80, "b_ice", 81},          {BubbleType::White, 80, "b_white", 31},
};

inline constexpr DailyQuestKind kBoosterQuests[] = {
    {BubbleType::LineBurster, 1, "icon_lineburster"},
    {BubbleType::Bomb, 1, "icon_bomb"},
    {BubbleType::Rainbow, 2, "icon_rainbow"},
    {BubbleType::Firecracker, 5, "icon_firecracker"},
};
