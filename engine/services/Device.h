#pragma once

#include <cstdint>
#include <string>

#include "engine/services/Calendar.h"

enum class Reachability { None, MobileData, LocalNetwork };

// What the game asks of the machine that it runs on.
class Device {
public:
    virtual ~Device() = default;

    // What a clock on the user's wall shows.
    virtual DateTime Now() = 0;
    // Seconds since the start of 1970, the same all over the world.
    virtual std::int64_t UnixTime() = 0;
    // Two capital letters, such as "US".
    virtual std::string Country() = 0;
    virtual Reachability GetReachability() = 0;
    virtual void OpenLink(const std::string& address) = 0;
};
