#pragma once

#include <fmt/core.h>

#include <string>

// What the clear and the fail dialog call the level that their parameter describes.
template <class Param>
std::string LevelTitle(const Param& played) {
    if (played.isTimeAttack) return "Daily Challenge";
    if (played.isTreasureHunt) return fmt::format("Treasure Hunt {}", played.treasureHuntLevelNumber);
    return fmt::format("Level {}", played.levelNumber);
}
