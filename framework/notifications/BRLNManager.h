#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/services/Calendar.h"

namespace Brindle {

// A notification's key, title, text and local time.
using BRLNRegistEvent = Event<const std::string&, const std::string&, const std::string&, DateTime>;
using BRLNUnregistEvent = Event<>;

// The player's switch for reminders, and the table "LocalNotification" turned into dated requests. It only
// raises events; start-up connects them to Alarm.
class BRLNManager {
public:
    static BRLNRegistEvent& OnRegister();
    static BRLNUnregistEvent& OnUnregister();

    static bool IsEnabled();
    static void SetIsEnabled(bool value);

    // Withdraws everything, schedules the whole table afresh and turns the switch on.
    static void Register();
    static void Unregister();
    // Forgets the id of every notification that the table can produce.
    static void AllUnregister();
};

}  // namespace Brindle
