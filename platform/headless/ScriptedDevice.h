#pragma once

#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/services/Device.h"

// A machine whose clock runs on game time, so that a run can be repeated exactly. Its wall clock is UTC.
class ScriptedDevice : public Device {
public:
    ScriptedDevice(DateTime start, std::string country) : start(start), country(std::move(country)) {}

    DateTime Now() override { return start + static_cast<std::int64_t>(World::Time()); }
    std::int64_t UnixTime() override { return Now().seconds; }
    std::string Country() override { return country; }
    Reachability GetReachability() override { return reachability; }
    void OpenLink(const std::string& address) override { openedLinks.push_back(address); }

    DateTime start;
    std::string country;
    Reachability reachability = Reachability::LocalNetwork;
    std::vector<std::string> openedLinks;
};
