/*
 * Keeps dates as preference texts, and turns looser date texts and bare week numbers back into
 * dates. `ReadOld` adds the key lookup and a fallback to `ParseOld`, which picks out the runs of
 * digits and leaves it to `Date::Parse` to accept or refuse an order of them. `WeekNumber` and
 * `MondayOf` undo each other by counting in the year of the Monday, and `ComingMondayOf` searches
 * with the first of them.
 */
#include "progression/stored/StoredDates.h"

#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/services/Device.h"
#include "engine/storage/Preferences.h"

namespace StoredDates {
namespace {

constexpr std::size_t kYearDigits = 4;

std::vector<std::string_view> DigitRuns(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789";
    std::vector<std::string_view> runs;
    for (std::size_t start = text.find_first_of(kDigits); start != std::string_view::npos;) {
        // In a text that ends in digits this is `npos`: `substr` then stops at the end of the
        // text, and the next search finds nothing, which ends the loop.
        const std::size_t end = text.find_first_not_of(kDigits, start);
        runs.push_back(text.substr(start, end - start));
        start = text.find_first_of(kDigits, end);
    }
    return runs;
}

std::optional<Date> Compose(std::string_view year, std::string_view month, std::string_view day) {
    if (year.size() != kYearDigits) return std::nullopt;
    return Date::Parse(fmt::format("{}{:0>2}{:0>2}", year, month, day));
}

}  // namespace

std::optional<Date> Read(std::string_view key) {
    if (!Preferences::HasKey(key)) return std::nullopt;
    const std::string text = Preferences::GetString(key);
    const std::optional<Date> date = Date::Parse(text);
    if (!date) {
        Log::Error("The stored {} is not a date and is ignored: \"{}\"", key, text);
        // With the key gone the next read finds nothing stored, so a bad text is logged once.
        Preferences::DeleteKey(key);
    }
    return date;
}

void Write(std::string_view key, Date date) {
    Preferences::SetString(key, date.ToString());
}

std::optional<Date> ReadOld(std::string_view key) {
    if (!Preferences::HasKey(key)) return std::nullopt;
    const bool isMonthFirst = World::GetDevice().Country() == "US";
    return ParseOld(Preferences::GetString(key), isMonthFirst).value_or(Date::Of(1, 1, 1));
}

std::optional<Date> ParseOld(std::string_view text, bool isMonthFirst) {
    const auto runs = DigitRuns(text);
    if (runs.size() < 3) return std::nullopt;
    if (runs[0].size() == kYearDigits) return Compose(runs[0], runs[1], runs[2]);

    const auto monthFirst = Compose(runs[2], runs[0], runs[1]);
    const auto dayFirst = Compose(runs[2], runs[1], runs[0]);
    // "25/12/2026" has no month 25, so the day comes first whatever the flag says; "3/2/2026" fits
    // both orders, and the flag decides. If neither fits, `dayFirst` is empty and so is the
    // result.
    return monthFirst && (isMonthFirst || !dayFirst) ? monthFirst : dayFirst;
}

int WeekNumber(Date day) {
    const Date monday = day.StartOfWeek();
    // Monday 2 March 2026 is day 61 of its year, so its whole week has number 61 / 7 = 8. Thursday
    // 1 January 2026 counts by Monday 29 December 2025, day 363, and gets 51.
    const int dayOfYear = monday - Date::Of(monday.Year(), 1, 1) + 1;
    return dayOfYear / Date::kDaysInWeek;
}

// The week number counts the days of the year of its Monday, so it is the one Monday among that week's days.
Date MondayOf(int year, int weekNumber) {
    // The earliest day of the year that divides to this number: for week 8 of 2026 it is day 56,
    // Wednesday 25 February, and the next line moves on 5 days to Monday 2 March.
    const Date firstDay = Date::Of(year, 1, 1) + (weekNumber * Date::kDaysInWeek - 1);
    return firstDay + (Date::kDaysInWeek - firstDay.DayOfWeek()) % Date::kDaysInWeek;
}

std::optional<Date> ComingMondayOf(int weekNumber, Date today) {
    const Date thisMonday = today.StartOfWeek();
    // Each Monday is numbered afresh, since the numbers start again at New Year.
    for (Date monday = thisMonday; monday - thisMonday <= kMostDaysAhead; monday = monday + Date::kDaysInWeek)
        if (WeekNumber(monday) == weekNumber) return monday;
    return std::nullopt;
}

}  // namespace StoredDates
