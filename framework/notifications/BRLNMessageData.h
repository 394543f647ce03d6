#pragma once

#include <string>
#include <vector>

#include "framework/json/JsonField.h"

namespace Brindle {

enum class BRLM_DAY_OF_WEEK { ALL, MON, TUE, WED, THU, FRI, SAT, SUN };

// One row of the notification table: a reminder that comes daily or on one weekday.
struct BRLNMessageData {
    std::string key;
    BRLM_DAY_OF_WEEK dayOfWeek = BRLM_DAY_OF_WEEK::ALL;
    int registerCount = 4;  // How many weeks ahead it is scheduled.
    int hour = 0;
    int minute = 0;
    std::string title;
    std::vector<std::string> descriptions;  // Each notification draws one.

    void Describe(JsonMembers& members) {
        members("key", key)("dayOfWeek", dayOfWeek)("registerCount", registerCount);
        members("hour", hour)("minute", minute)("title", title)("descriptions", descriptions);
    }
};

}  // namespace Brindle
