/*
 * Reads the clock again on each pass instead of subtracting a second, so late wake-ups do not add
 * up.
 */
#include "widgets/Countdown.h"

#include <fmt/core.h>

#include "engine/ui/Label.h"

Routine CoCountdown(Handle<Label> label, DateTime end, std::string (*format)(std::int64_t)) {
    for (DateTime now = DateTime::Now(); now < end; now = DateTime::Now()) {
        label->SetText(format(end - now));
        co_await Seconds(1);
    }
    // An end that has already passed skips the loop and comes straight here.
    label->SetText(format(0));
}

std::string ClockText(std::int64_t seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / DateTime::kHour,
                       seconds % DateTime::kHour / DateTime::kMinute, seconds % DateTime::kMinute);
}

std::string HoursAndMinutesText(std::int64_t seconds) {
    // Leftover seconds are dropped, not rounded: 3599 gives "00h 59m".
    return fmt::format("{:02}h {:02}m", seconds / DateTime::kHour,
                       seconds % DateTime::kHour / DateTime::kMinute);
}
