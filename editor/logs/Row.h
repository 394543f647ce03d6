#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editor/Project.h"
#include "engine/services/Calendar.h"

// What is wrong with one line of a table. Whoever reads the table adds the file and the line.
struct RowError : EditorError {
    using EditorError::EditorError;
};

// The columns of one line, counted from 0. It points into the line. A column that is missing, or is not what
// was asked for, throws RowError.
class Row {
public:
    explicit Row(std::string_view line, char separator = ',');

    std::string_view operator[](int column) const;
    // The number may have `prefix` in front of it.
    int Integer(int column, std::string_view prefix = {}) const;
    float Number(int column) const;
    // As FormatTime writes it.
    DateTime Time(int column) const;

private:
    [[noreturn]] void Refuse(int column, std::string_view expected) const;

    std::vector<std::string_view> columns;
};

// "2024/03/01" and "2024/03/01 18:30:05".
std::string FormatDate(Date date);
std::string FormatTime(DateTime time);
