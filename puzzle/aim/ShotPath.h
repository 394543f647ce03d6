#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "framework/Point.h"

// Where a shot comes to rest.
struct ParkingStateInfo {
    Brindle::Point destPoint;
    // A little beyond that cell in the direction of flight: the bubbles around are pushed away from here.
    Vec2 destPosition{0};
};

// The way of a shot. Its positions are in the board's frame, so it stays true while the board slides.
struct ShotPath {
    struct Step {
        Vec2 position;
        bool isBounce;
    };

    std::vector<Step> movePaths;
    // The direction after the last bounce.
    Vec2 heading{0, 1};
    ParkingStateInfo parkingStateInfo;
};
