/*
 * Checks the counting and parsing of dates and times, where days and seconds run from the start of
 * 1970 and go negative before it.
 */
#include "engine/services/Calendar.h"

#include <gtest/gtest.h>

namespace {

TEST(Calendar, CountsDaysOverMonthsYearsAndLeapDays) {
    EXPECT_EQ(Date::Of(1970, 1, 1).days, 0);
    EXPECT_EQ((Date::Of(2024, 2, 28) + 1).ToString(), "20240229");
    // 2100 divides by 100 but not by 400, so unlike 2024 it has no 29 February.
    EXPECT_EQ((Date::Of(2100, 2, 28) + 1).ToString(), "21000301");
    EXPECT_EQ(Date::Of(2027, 1, 1) - Date::Of(2026, 1, 1), 365);
}

TEST(Calendar, WeeksStartOnMonday) {
    // The last case lies at day -5, where a plain remainder by 7 would be negative and could pick
    // the wrong Monday.
    const std::pair<const char*, const char*> kCases[] = {{"20260302", "20260302"},
                                                          {"20260308", "20260302"},
                                                          {"20260101", "20251229"},
                                                          {"19691227", "19691222"}};
    for (const auto& [day, monday] : kCases)
        EXPECT_EQ(Date::Parse(day).value().StartOfWeek().ToString(), monday);
}

TEST(Calendar, ReadsOnlyDaysAndTimesThatExist) {
    // The strings of seven and nine digits show that exactly eight are needed.
    for (const char* text :
         {"", "2026032", "202603021", "20260229", "20261301", "20260300", "00000101", "2026-3-2", "yyyyMMdd"})
        EXPECT_FALSE(Date::Parse(text)) << text;
    for (const char* text :
         {"2026-03-02", "2026-03-02 10:00", "2026-03-02T24:00", "2026-03-02T10:60", "2026-03-02T10:00:60"})
        EXPECT_FALSE(DateTime::ParseIso(text)) << text;
    EXPECT_EQ(DateTime::ParseIso("2026-03-02T10:05").value().ToString(), "20260302100500");
    EXPECT_EQ(DateTime::ParseIso("1969-12-31T23:59:58").value().seconds, -2);
    EXPECT_EQ(DateTime{-2}.ToString(), "19691231235958");
}

}  // namespace
