/*
 * Converts between calendar fields and plain counts from the start of 1970, days for Date and
 * seconds for DateTime. The chrono calendar turns days into year, month and day, while the time of
 * day is arithmetic on the seconds. Both parsers go through one pattern reader, which refuses a
 * text that does not fit exactly.
 */
#include "engine/services/Calendar.h"

#include <fmt/core.h>

#include <array>
#include <chrono>

#include "engine/World.h"
#include "engine/services/Device.h"

namespace {

std::chrono::sys_days ToSystem(Date date) {
    return std::chrono::sys_days(std::chrono::days(date.days));
}

std::chrono::year_month_day ToCivil(Date date) {
    return ToSystem(date);
}

// The remainder of a negative count is negative in C++, so a day is added and the remainder taken
// again: -1 gives 86399, the last second of the day before 1970.
std::int64_t SecondOfDay(DateTime time) {
    return (time.seconds % DateTime::kDay + DateTime::kDay) % DateTime::kDay;
}

// Reads a text of the same length as `pattern`, in which each letter of "yMdHms" stands for a digit of that
// field and anything else for itself.
std::optional<DateTime> ParsePattern(std::string_view text, std::string_view pattern) {
    constexpr std::string_view kFieldLetters = "yMdHms";
    if (text.size() != pattern.size()) return std::nullopt;

    // In the order of the letters, on which the unpacking below relies. Fields that the pattern
    // lacks stay 0, so a bare date is midnight.
    std::array<int, kFieldLetters.size()> fields{};
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t field = kFieldLetters.find(pattern[i]);
        const bool isDigit = text[i] >= '0' && text[i] <= '9';
        if (field != std::string_view::npos && isDigit)
            fields[field] = fields[field] * 10 + (text[i] - '0');
        else if (field != std::string_view::npos || text[i] != pattern[i])
            return std::nullopt;
    }

    const auto [year, month, day, hour, minute, second] = fields;
    const bool dayExists = year > 0 && (std::chrono::year(year) / month / day).ok();
    if (!dayExists || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return DateTime::Of(Date::Of(year, month, day), hour, minute, second);
}

}  // namespace

Date Date::Of(int year, int month, int day) {
    const std::chrono::sys_days first = std::chrono::year(year) / month / 1;
    // Counting on from the first lets the day run out of its month: Of(2026, 1, 32) is 1 February,
    // and day 0 is the last of the month before.
    return Date{static_cast<int>(first.time_since_epoch().count())} + (day - 1);
}

Date Date::Today() {
    return DateTime::Now().GetDate();
}

std::optional<Date> Date::Parse(std::string_view text) {
    const auto time = ParsePattern(text, "yyyyMMdd");
    if (!time) return std::nullopt;
    return time->GetDate();
}

int Date::Year() const {
    return static_cast<int>(ToCivil(*this).year());
}

int Date::Month() const {
    return static_cast<int>(static_cast<unsigned>(ToCivil(*this).month()));
}

int Date::Day() const {
    return static_cast<int>(static_cast<unsigned>(ToCivil(*this).day()));
}

int Date::DayOfWeek() const {
    // Weekday subtraction wraps round the week, so Sunday minus Monday is 6 and not -1.
    return static_cast<int>((std::chrono::weekday(ToSystem(*this)) - std::chrono::Monday).count());
}

std::string Date::ToString(std::string_view separator) const {
    return fmt::format("{:04}{}{:02}{}{:02}", Year(), separator, Month(), separator, Day());
}

DateTime DateTime::Of(Date date, int hour, int minute, int second) {
    return {date.days * kDay + hour * kHour + minute * kMinute + second};
}

DateTime DateTime::Now() {
    return World::GetDevice().Now();
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    const auto time = ParsePattern(text, "yyyy-MM-ddTHH:mm");
    return time ? time : ParsePattern(text, "yyyy-MM-ddTHH:mm:ss");
}

Date DateTime::GetDate() const {
    // Taking off the time of day first makes the division exact. For -1 second it gives -86400 /
    // 86400 = -1, 31 December 1969, where dividing at once would give 0.
    return {static_cast<int>((seconds - SecondOfDay(*this)) / kDay)};
}

int DateTime::Hour() const {
    return static_cast<int>(SecondOfDay(*this) / kHour);
}

int DateTime::Minute() const {
    return static_cast<int>(SecondOfDay(*this) % kHour / kMinute);
}

int DateTime::Second() const {
    return static_cast<int>(SecondOfDay(*this) % kMinute);
}

std::string DateTime::ToString() const {
    return fmt::format("{}{:02}{:02}{:02}", GetDate().ToString(), Hour(), Minute(), Second());
}
