#pragma once

#include <functional>

#include "engine/services/Calendar.h"
#include "progression/modes/ModeLevel.h"

class LevelPool;
class Random;

// A day of time attack as plain data: how it is drawn and how it is stored.
namespace TimeAttackRules {

constexpr int kLevelCount = 3;

struct Day {
    int year = 0;
    int month = 0;
    int day = 0;
    int attempts = 0;
    int seconds = 0;  // For the whole run.
    std::vector<ModeLevel> levels;

    bool IsOn(Date date) const;
    Date GetDate() const;
    // Moves the day to that date, its attempts and levels as they stand.
    void SetDate(Date date);
    bool operator==(const Day&) const = default;
};

int DifficultyIndex(int lastOpenedLevel);
// `movesOf` answers the move limit of a level, by number.
Day NewDay(Date date, const LevelPool& pool, const std::function<int(int)>& movesOf, Random& random);

std::string Format(const Day& day);
// Nothing for a text that is malformed, names a day that does not exist or a level outside the catalogue.
std::optional<Day> Parse(std::string_view text, int catalogueSize);

}  // namespace TimeAttackRules
