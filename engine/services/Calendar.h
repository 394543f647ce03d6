#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A day of the local calendar. Days are counted, not timed, so daylight saving never shifts one.
struct Date {
    static constexpr int kDaysInWeek = 7;

    // Since 1 January 1970.
    int days = 0;

    static Date Of(int year, int month, int day);
    static Date Today();
    // "yyyyMMdd"; nothing for any other text or for a day that does not exist.
    static std::optional<Date> Parse(std::string_view text);

    int Year() const;
    int Month() const;
    int Day() const;
    // 0 for Monday, on which weeks start, to 6 for Sunday.
    int DayOfWeek() const;
    Date StartOfWeek() const { return *this + -DayOfWeek(); }
    // "yyyyMMdd", with the separator between the three.
    std::string ToString(std::string_view separator = "") const;

    Date operator+(int count) const { return {days + count}; }
    int operator-(Date earlier) const { return days - earlier.days; }
    auto operator<=>(const Date&) const = default;
};

// A reading of the local wall clock, to the second.
struct DateTime {
    static constexpr std::int64_t kMinute = 60;
    static constexpr std::int64_t kHour = 60 * kMinute;
    static constexpr std::int64_t kDay = 24 * kHour;

    // Since the wall clock showed the start of 1970.
    std::int64_t seconds = 0;

    static DateTime Of(Date date, int hour = 0, int minute = 0, int second = 0);
    static DateTime Now();
    // "2026-03-02T10:00", with or without seconds.
    static std::optional<DateTime> ParseIso(std::string_view text);

    Date GetDate() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // "yyyyMMddHHmmss".
    std::string ToString() const;

    DateTime operator+(std::int64_t count) const { return {seconds + count}; }
    std::int64_t operator-(DateTime earlier) const { return seconds - earlier.seconds; }
    auto operator<=>(const DateTime&) const = default;
};
