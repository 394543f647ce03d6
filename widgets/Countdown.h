#pragma once

#include <cstdint>
#include <string>

#include "engine/motion/Routine.h"
#include "engine/services/Calendar.h"

class Label;

// Writes the seconds left until `end` on a label, once a second; the last that it writes is 0.
Routine CoCountdown(Handle<Label> label, DateTime end, std::string (*format)(std::int64_t secondsLeft));

// "07:12:40". The hours may pass 24.
std::string ClockText(std::int64_t seconds);
// "07h 12m".
std::string HoursAndMinutesText(std::int64_t seconds);
