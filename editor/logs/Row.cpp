#include "editor/logs/Row.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/util/Text.h"

Row::Row(std::string_view line, char separator) : columns(Text::Split(line, separator)) {}

Row::Row(std::string_view line, const Layout& table) : Row(line, table.separator) {
    if (std::ssize(columns) > table.Columns())
        throw RowError(
            fmt::format("the row has {} columns, and the table has {}", columns.size(), table.Columns()));
}

std::string_view Row::operator[](int column) const {
    if (column >= std::ssize(columns))
        throw RowError(
            fmt::format("the row has {} columns and needs at least {}", columns.size(), column + 1));
    return columns[column];
}

int Row::Integer(int column, std::string_view prefix) const {
    std::string_view text = Text::Trim((*this)[column]);
    if (text.starts_with(prefix)) text.remove_prefix(prefix.size());
    const std::optional<int> number = Text::ToNumber<int>(text);
    if (!number) Refuse(column, "a whole number");
    return *number;
}

float Row::Number(int column) const {
    const std::optional<float> number = Text::ToNumber<float>(Text::Trim((*this)[column]));
    if (!number || !std::isfinite(*number)) Refuse(column, "a number");
    return *number;
}

DateTime Row::Time(int column) const {
    std::string iso((*this)[column]);
    std::ranges::replace(iso, '/', '-');
    std::ranges::replace(iso, ' ', 'T');
    const std::optional<DateTime> time = DateTime::ParseIso(iso);
    if (!time) Refuse(column, "a date and time");
    return *time;
}

void Row::Refuse(int column, std::string_view expected) const {
    throw RowError(fmt::format("\"{}\" in column {} is not {}", columns[column], column + 1, expected));
}

std::string FormatDate(Date date) {
    return date.ToString("/");
}

std::string FormatTime(DateTime time) {
    return fmt::format("{} {:02}:{:02}:{:02}", FormatDate(time.GetDate()), time.Hour(), time.Minute(),
                       time.Second());
}
