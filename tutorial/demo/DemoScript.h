#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/levels/BubbleType.h"
#include "engine/core/Math.h"

struct LevelData;

// One shot of a demo. The hand appears, rests a moment, aims, and lets go. Times are in seconds.
struct DemoShot {
    // From a point a little below the middle of the board, in cells.
    Vec2 hand;
    float aimWait = 0.5f;
    // From letting go until the next ball, or until the board is laid out again.
    float fireWait = 2;
    // A `Normal` ball takes the next of the board's start colours.
    BubbleType ball = BubbleType::Normal;
    // Where the hand is dragged while it aims, when `dragTime` is above 0.
    Vec2 dragTo{0};
    float dragTime = 0;
};

// What the demo board plays, over and over. Each script has a board of its own in the tutorial level file,
// which is built around where the hand points: change the one and check the other.
struct DemoScript {
    // Null for a name that no script bears.
    static const DemoScript* Find(std::string_view name);

    // Why this script cannot be played on that board, which has passed the checks of every level.
    std::optional<std::string> FindFault(const LevelData& level) const;

    std::string_view name;
    // The board's position in the file.
    int tutorialLevel;
    std::vector<DemoShot> shots;
};
