/*
 * Draws a day of three levels with one time limit for the run, and turns such a day into text and
 * back. The player's progress picks a row of classes, each class draws one level, and the limit is
 * summed up from what was drawn. Format and Parse must agree on the order of the five head
 * numbers.
 */
#include "progression/modes/TimeAttackRules.h"

#include <algorithm>

#include "engine/services/Calendar.h"
#include "progression/modes/LevelPool.h"

namespace TimeAttackRules {
namespace {

// The classes of the three levels, a row for every two hundred levels of the player's progress.
constexpr int kDifficulties[][kLevelCount] = {{1, 1, 2}, {1, 2, 2}, {1, 2, 3},
                                              {2, 2, 3}, {2, 3, 3}, {2, 3, 4}};
constexpr int kLevelsPerRow = 200;

constexpr int kSecondsPerClass = 30;
constexpr int kRoundSeconds = 10;
constexpr int kHeadCount = 5;

}  // namespace

bool Day::IsOn(Date date) const {
    return year == date.Year() && month == date.Month() && day == date.Day();
}

Date Day::GetDate() const {
    return Date::Of(year, month, day);
}

void Day::SetDate(Date date) {
    year = date.Year();
    month = date.Month();
    day = date.Day();
}

int DifficultyIndex(int lastOpenedLevel) {
    // Levels 1 to 200 give row 0 and 201 gives row 1; from 1001 on the clamp holds the last row,
    // 5. A progress of 0 also ends in row 0.
    return std::clamp<int>((lastOpenedLevel - 1) / kLevelsPerRow, 0, std::size(kDifficulties) - 1);
}

Day NewDay(Date date, const LevelPool& pool, const std::function<int(int)>& movesOf, Random& random) {
    Day day;
    day.SetDate(date);
    int seconds = 0;
    for (int difficulty : kDifficulties[DifficultyIndex(pool.LastOpenedLevel())]) {
        const DifficultyLevelData drawn = pool.Draw(difficulty, day.levels, random);
        // Counts the class of the level that was drawn, not the one asked for, and one second for
        // each move.
        seconds += drawn.df * kSecondsPerClass + movesOf(drawn.lv);
        day.levels.push_back({drawn.lv, ModeState::Locked});
    }
    // Rounds up to a full ten seconds: classes 1, 1 and 2 with 83 moves make 120 + 83 = 203, which
    // becomes 210.
    day.seconds = (seconds + kRoundSeconds - 1) / kRoundSeconds * kRoundSeconds;
    return day;
}

std::string Format(const Day& day) {
    return ModeText{{day.year, day.month, day.day, day.attempts, day.seconds}, day.levels}.Format();
}

std::optional<Day> Parse(std::string_view text, int catalogueSize) {
    const auto parsed = ModeText::Parse(text, kHeadCount, kLevelCount, catalogueSize);
    if (!parsed) return std::nullopt;
    const std::vector<int>& head = parsed->head;
    const Day day{head[0], head[1], head[2], head[3], head[4], parsed->levels};
    // A drawn day has a limit above 0, so 0 marks a bad text. The date must also come back
    // unchanged through Date, which a day such as 31 April cannot.
    if (day.seconds == 0 || !day.IsOn(day.GetDate())) return std::nullopt;
    return day;
}

}  // namespace TimeAttackRules
