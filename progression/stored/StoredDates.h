#pragma once

#include <optional>
#include <string_view>

#include "engine/services/Calendar.h"

// How days and weeks are kept in the preferences and in the user record.
namespace StoredDates {

// The day under that preference key. A text that is no "yyyyMMdd" is logged and dropped.
std::optional<Date> Read(std::string_view key);
void Write(std::string_view key, Date date);

// Whether the clock has passed the day that a stored period belongs to, so that the next period may begin:
// true when none is stored or today is later. A clock set back to an earlier day has not, and what was kept
// for that day stays as it is. A week is passed the same way, by its Monday against this week's.
inline bool IsPassed(std::optional<Date> day, Date today) {
    return !day || *day < today;
}

// How far back a clock may be set, by a change of time zone, by a day or a week, or by the player, and still
// find what was kept for the later day or week as it stands. A week known by its number alone is taken for
// one still to come within the same span.
constexpr int kMostDaysAhead = 4 * Date::kDaysInWeek;

// Whether a stored day or Monday lies further ahead of the clock than that. A clock once set far ahead and
// put right since left it there, and kept as it stands it would hold its period back for as long: the period
// is taken to be today's, or this week's, instead, with all that it holds.
inline bool IsFarAhead(Date day, Date today) {
    return day - today > kMostDaysAhead;
}

// The same for a key of the first releases, which wrote the device's own form of date and time. A text that
// cannot be read gives 1 January of the year 1.
std::optional<Date> ReadOld(std::string_view key);
// The date at the head of "3/2/2026 10:00:00 AM", "02.03.2026 10:00" or "2026-03-02 10:00". `isMonthFirst`
// decides only where both orders of day and month are possible.
std::optional<Date> ParseOld(std::string_view text, bool isMonthFirst);

// Tells the week of that day from its neighbours, also across New Year. The numbers recur every year.
int WeekNumber(Date day);
// The Monday of that week number in that year, the year being the Monday's own.
Date MondayOf(int year, int weekNumber);
// The Monday of a week known by its number alone, as the records of earlier releases keep it. Having no year,
// the number of this week or of one up to `kMostDaysAhead` days ahead is taken for that week (the clock was
// set back); any other is of a week gone by, and gives none.
std::optional<Date> ComingMondayOf(int weekNumber, Date today);

}  // namespace StoredDates
