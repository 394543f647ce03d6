#pragma once

#include <string>
#include <string_view>

// The two steps from a line of the analytics export to a line of a table. Both are plain functions of any
// text: they answer, or throw RowError.

// The line of "lowdata.csv": bars in place of the commas that separate fields, and a readable time in front.
std::string CleanRawRow(std::string_view line);

struct EventRow {
    enum class Table { None, UserLog, ItemLog };

    Table table = Table::None;
    std::string line;
};

// What a line of "lowdata.csv" adds to "userlog.csv" or "itemlog.csv", if anything.
EventRow SplitEvent(std::string_view cleanedLine);

// The columns of "userlog.csv" that later tools read.
namespace UserLogColumn {

constexpr int kTime = 0;
constexpr int kAdid = 1;
constexpr int kInstallVersion = 2;
constexpr int kVersion = 3;
constexpr int kCountry = 4;
constexpr int kLevel = 5;
constexpr int kDataSet = 6;
constexpr int kPlayTime = 8;
constexpr int kStar = 10;
constexpr int kFailCount = 11;

}  // namespace UserLogColumn

// Ends every version in the tables, so that a spreadsheet takes it for a text and not for a date.
constexpr char kVersionMark = '\'';
// Stands before the number in the name of a level's own event.
constexpr std::string_view kNumberedLevel = "Level_";
