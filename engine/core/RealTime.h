#pragma once

#include "engine/World.h"

// The seconds that have passed outside since the world began. Unlike game time, it counts a long stall in
// full, and so also the time for which the window was minimised.
class RealTime {
public:
    static double Now() { return World::Local<RealTime>().seconds; }

private:
    friend class World;

    double seconds = 0;
};
