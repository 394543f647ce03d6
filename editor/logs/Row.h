#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "editor/Project.h"
#include "engine/services/Calendar.h"

// What is wrong with one line of a table. Whoever reads the table adds the file and the line.
struct RowError : EditorError {
    using EditorError::EditorError;
};

// A table that the tools read: its file name, its first line, and what separates its columns.
struct Layout {
    std::string_view name;
    // Empty for a table made by hand, whose first line may be any text that is not a row.
    std::string_view header;
    char separator = ',';
    // The most that a row may have; those of the header when 0.
    int columns = 0;

    constexpr int Columns() const {
        return columns > 0 ? columns : static_cast<int>(std::ranges::count(header, separator)) + 1;
    }
};

// The columns of one line, counted from 0, read as CSV: a column in double quotes may hold the separator and
// doubled quotes, which stand for one. Spreadsheets and scripts quote some columns or all of them. A column
// that is missing, or is not what was asked for, throws RowError, and so does a quote that is not closed.
class Row {
public:
    explicit Row(std::string_view line, char separator = ',');
    // Throws too when the line has more columns than the table's rows may have.
    Row(std::string_view line, const Layout& table);
    // It may point into itself.
    Row(const Row&) = delete;

    int Count() const { return static_cast<int>(columns.size()); }
    std::string_view operator[](int column) const;
    // The number may have `prefix` in front of it.
    int Integer(int column, std::string_view prefix = {}) const;
    float Number(int column) const;
    // As FormatTime writes it.
    DateTime Time(int column) const;

    // The row again, with quotes only around the columns that need them.
    std::string Line() const;

private:
    [[noreturn]] void Refuse(int column, std::string_view expected) const;

    char separator;
    // Into the line, or into `unquoted` for a column whose quotes were doubled.
    std::vector<std::string_view> columns;
    std::string unquoted;
};

// A text as a message quotes it, with what cannot be seen written out: "\0", "\t", "\xFF", "\u{FEFF}".
std::string Shown(std::string_view text);

// "2024/03/01" and "2024/03/01 18:30:05".
std::string FormatDate(Date date);
std::string FormatTime(DateTime time);
