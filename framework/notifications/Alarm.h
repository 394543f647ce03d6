#pragma once

#include <string>

#include "engine/services/Calendar.h"

namespace Brindle {

// Hands single notifications to the platform, by request key. Where the platform has no notifications, as on
// the desktop, nothing happens.
class Alarm {
public:
    // The preference that holds the platform's id for a request.
    static std::string IdKey(const std::string& key) { return "ALARM_" + key; }

    // A time that is not in the future is dropped.
    static void Register(const std::string& key, const std::string& title, const std::string& message,
                         DateTime time, bool isSoundEnabled);
    static void Register(const std::string& key, const std::string& title, const std::string& message,
                         double intervalHours, bool isSoundEnabled);
    static void Unregister(const std::string& key);
    static void AllUnregister();
    static int AlarmCount();
};

}  // namespace Brindle
