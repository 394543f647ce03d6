/*
 * Checks the texts in which quests are stored and the arithmetic on stored dates. The quest tests
 * start from one sound text of each kind, change a small part of it and expect it to be refused,
 * then damage it at random and check what still parses. The date tests cover old date texts, week
 * numbers and the decision whether a stored day has passed, still holds or lies too far ahead of
 * the clock.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "progression/quests/DailyQuestRules.h"
#include "progression/quests/WeeklyQuestRules.h"
#include "progression/stored/StoredDates.h"

namespace {

// Three quests of five numbers: type, colour (-1 for none), target, count, and 1 once the reward
// is claimed.
constexpr std::string_view kDailies = "0,3,80,12,0/13,-1,80,80,1/7,-1,1,0,0";
// The week's number, then index, amount collected and claimed flag for each of eight quests. Index
// 5 is skipped.
constexpr std::string_view kWeeklies = "23/0,4,0/1,5,1/2,0,0/3,780,1/4,2,0/6,12,0/7,0,0/8,2,0";

std::string Changed(std::string_view text, std::string_view from, std::string_view to) {
    // Changes the first occurrence only. `from` must occur in the text, or replace throws
    // out_of_range.
    return std::string(text).replace(text.find(from), from.size(), to);
}

TEST(StoredText, DailyQuestsAreReadFieldByFieldAndWrittenBack) {
    const DailyQuestSet quests = DailyQuestRules::Parse(kDailies).value();
    EXPECT_EQ(quests[0], (DailyQuestData{.type = BubbleType::Normal, .color = 3, .target = 80, .count = 12}));
    EXPECT_EQ(quests[1].State(), RewardState::Claimed);
    EXPECT_EQ(DailyQuestRules::Format(quests), kDailies);
}

TEST(StoredText, WeeklyQuestsTakeTheirTermsFromTheCatalogue) {
    const auto week = WeeklyQuestRules::Parse(kWeeklies).value();
    EXPECT_EQ(week.number, 23);
    // Title and reward are not in the text; they are looked up by the quest's index. The amount
    // may exceed the goal, as 780 does here.
    EXPECT_EQ(week.quests[3].title, "Collect 500 Gold");
    EXPECT_EQ(week.quests[3].collect, 780);
    EXPECT_EQ(week.quests[7].rewardItem, "UnlimitedMoves");
    EXPECT_EQ(WeeklyQuestRules::Format(week), kWeeklies);
}

TEST(StoredText, QuestsThatCouldNotBePlayedAreRefused) {
    using Change = std::pair<const char*, const char*>;
    // In order: colours that a normal bubble cannot have, an unknown type, a colour on a type that
    // takes none, a target of 0, counts that are negative, too large for an int or not a number, a
    // flag of 2, a missing field, a missing quest and a trailing slash.
    for (const auto& [from, to] : {Change{"0,3,", "0,6,"},
                                   {"0,3,", "0,-1,"},
                                   {"13,", "22,"},
                                   {"13,-1", "13,2"},
                                   {"80,12", "0,12"},
                                   {"12", "-12"},
                                   {"12", "99999999999"},
                                   {"12", "1x"},
                                   {"80,1/", "80,2/"},
                                   {",0/", "/"},
                                   {"/7,-1,1,0,0", ""},
                                   {"1,0,0", "1,0,0/"}})
        EXPECT_FALSE(DailyQuestRules::Parse(Changed(kDailies, from, to))) << from << " to " << to;

    // The index changes cover an unknown quest (9), the skipped 5 and a second 6; the last change
    // adds a ninth quest.
    for (const auto& [from, to] : {Change{"23", "23,1"},
                                   {"23", ""},
                                   {"8,2,0", "9,2,0"},
                                   {"8,2,0", "5,2,0"},
                                   {"7,0,0", "6,0,0"},
                                   {"780", "-1"},
                                   {"5,1", "5,2"},
                                   {"/8,2,0", ""},
                                   {"8,2,0", "8,2"},
                                   {"8,2,0", "8,2,0/5,0,0"}})
        EXPECT_FALSE(WeeklyQuestRules::Parse(Changed(kWeeklies, from, to))) << from << " to " << to;
}

TEST(StoredText, WhateverSurvivesRandomDamageIsSound) {
    constexpr std::string_view kCharacters = "0123456789,/- x";
    Random random(7);
    const auto damage = [&](std::string_view sound) {
        std::string text(sound);
        const int at = random.Range(0, static_cast<int>(text.size()));
        // Replaces up to three characters with up to three copies of one other. `at` may equal the
        // length, where replace just appends.
        return text.replace(at, random.Range(0, 3), random.Range(0, 3), random.Pick(kCharacters));
    };
    for (int i = 0; i < 20000; ++i) {
        if (const auto quests = DailyQuestRules::Parse(damage(kDailies))) {
            // Many damaged texts are rightly refused. One that parses must survive being written
            // and read again, and each of its quests must have a sprite to show.
            ASSERT_EQ(DailyQuestRules::Parse(DailyQuestRules::Format(*quests)), quests);
            for (int slot = 0; slot < kDailyQuestCount; ++slot)
                ASSERT_NE(DailyQuestRules::GetQuest(*quests, slot, 0, random).SpriteName(), "");
        }
        if (const auto week = WeeklyQuestRules::Parse(damage(kWeeklies))) {
            ASSERT_EQ(std::ssize(week->quests), WeeklyQuestRules::kQuestsPerWeek);
        }
    }
}

TEST(StoredDates, OldDatesAreReadInTheDevicesOwnForm) {
    const struct {
        const char* text;
        bool isMonthFirst;
        const char* expected;
    } cases[] = {
        {"3/2/2026 10:00:00 AM", true, "20260302"},
        {"03.02.2026 10:00:00", false, "20260203"},
        {"25/02/2026 10:00", true, "20260225"},
        {"2/25/2026", false, "20260225"},
        {"2026-03-02 10:00:00", false, "20260302"},
        {"2026. 3. 2.", true, "20260302"},
        {"2/30/2026", true, "none"},
        {"10:00:00", true, "none"},
        {"yesterday", true, "none"},
    };
    for (const auto& [text, isMonthFirst, expected] : cases) {
        const auto date = StoredDates::ParseOld(text, isMonthFirst);
        EXPECT_EQ(date ? date->ToString() : "none", expected) << text;
    }
}

TEST(StoredDates, TheWeekNumberChangesOnEveryMondayAndOnNoOtherDayAndLeadsBackToItsMonday) {
    // The weeks named in these tests agree with the Monday's day of the year divided by seven,
    // rounded down: 7 January 2019 gives 1, 2 March 2026 is day 61 and gives 8.
    EXPECT_EQ(StoredDates::WeekNumber(Date::Of(2024, 1, 1)), 0);
    EXPECT_EQ(StoredDates::WeekNumber(Date::Of(2019, 1, 7)), 1);
    for (Date day = Date::Of(2020, 1, 1); day < Date::Of(2050, 1, 1); day = day + 1) {
        const int week = StoredDates::WeekNumber(day);
        const bool hasChanged = week != StoredDates::WeekNumber(day + -1);
        ASSERT_EQ(hasChanged, day.DayOfWeek() == 0) << day.ToString();
        // The year has to be the Monday's and not the day's: 1 January 2020 belongs to the week of
        // 30 December 2019.
        ASSERT_EQ(StoredDates::MondayOf(day.StartOfWeek().Year(), week), day.StartOfWeek()) << day.ToString();
    }
}

TEST(StoredDates, AStoredDayIsKeptUpToFourWeeksAheadOfTheClockAndTakenAsTodaysBeyond) {
    const Date today = Date::Of(2027, 2, 10);
    // Days from today to the stored day, and what its period is then.
    const std::pair<int, std::string_view> cases[] = {
        {-1, "passed"}, {-400, "passed"}, {0, "kept"},     {1, "kept"},
        {8, "kept"},    {28, "kept"},     {29, "today's"}, {2 * 365, "today's"},
    };
    for (const auto& [days, expected] : cases) {
        const Date day = today + days;
        // IsPassed is asked first, so IsFarAhead only has to tell the days from today on: 28 ahead
        // is kept, 29 is not.
        const std::string_view kept = StoredDates::IsPassed(day, today)     ? "passed"
                                      : StoredDates::IsFarAhead(day, today) ? "today's"
                                                                            : "kept";
        EXPECT_EQ(kept, expected) << days;
    }
    EXPECT_TRUE(StoredDates::IsPassed(std::nullopt, today));
}

TEST(StoredDates, AWeekKnownByItsNumberIsPastOnlyOnceTheClockHasLeftIt) {
    const Date monday = Date::Of(2026, 12, 28);  // Week 51, the last of its year.
    const int week = StoredDates::WeekNumber(monday);
    // Days from that Monday, and whether its week is then past.
    const std::pair<int, bool> cases[] = {{0, false},  {6, false},      {7, true},      {7 * 30, true},
                                          {-1, false}, {-7 * 4, false}, {-7 * 5, true}, {7 * 47, true}};
    for (const auto& [days, isPast] : cases) {
        const auto found = StoredDates::ComingMondayOf(week, monday + days);
        EXPECT_EQ(found ? found->ToString() : "past", isPast ? "past" : "20261228") << days;
    }
}

}  // namespace
