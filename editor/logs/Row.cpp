/*
 * Parses one line of a table into columns, converts single columns to numbers or times, and writes
 * a line back in one fixed quoting style. The constructor does the splitting, and the columns are
 * mostly views into the caller's line, which must therefore outlive the Row. The converting
 * methods go through operator[], so a short row is refused only when a missing column is asked
 * for. Their messages pass the column's text through Shown, which makes unprintable bytes visible.
 */
#include "editor/logs/Row.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/util/Text.h"

namespace {

constexpr char kQuote = '"';

// Code points that take no room on a screen, as UTF-8.
constexpr std::pair<std::string_view, std::string_view> kInvisible[] = {
    {"\xEF\xBB\xBF", "\\u{FEFF}"}, {"\xC2\xA0", "\\u{00A0}"},     {"\xE2\x80\x8B", "\\u{200B}"},
    {"\xE2\x80\x8C", "\\u{200C}"}, {"\xE2\x80\x8D", "\\u{200D}"}, {"\xE2\x81\xA0", "\\u{2060}"},
};

// The length of the UTF-8 sequence at the start of `text`, or 0 when it is none.
std::size_t SequenceLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80         ? 1
                               : lead >> 5 == 0x6  ? 2
                               : lead >> 4 == 0xE  ? 3
                               : lead >> 3 == 0x1E ? 4
                                                   : 0;
    if (length == 0 || length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if (static_cast<unsigned char>(text[i]) >> 6 != 0x2) return 0;
    return length;
}

}  // namespace

Row::Row(std::string_view line, char separator) : separator(separator) {
    // An upper bound, since separators inside quotes are counted too.
    columns.reserve(std::ranges::count(line, separator) + 1);
    std::size_t at = 0;
    while (true) {
        // A quote opens a quoted column only as its first character; in a"b it is plain text.
        if (at >= line.size() || line[at] != kQuote) {
            const std::size_t end = std::min(line.find(separator, at), line.size());
            columns.push_back(line.substr(at, end - at));
            at = end;
        } else {
            std::size_t close = at + 1;
            bool isDoubled = false;
            // Stops at the first quote that is not followed by another, stepping over pairs.
            while ((close = line.find(kQuote, close)) != line.npos && close + 1 < line.size() &&
                   line[close + 1] == kQuote) {
                isDoubled = true;
                close += 2;
            }
            if (close == line.npos)
                throw RowError(fmt::format("column {} opens a quote that is not closed", columns.size() + 1));
            if (close + 1 < line.size() && line[close + 1] != separator)
                throw RowError(fmt::format("column {} goes on after its closing quote", columns.size() + 1));
            std::string_view column = line.substr(at + 1, close - at - 1);
            if (isDoubled) {
                // Reserved whole, so that the columns already here keep pointing into it.
                if (unquoted.capacity() < line.size()) unquoted.reserve(line.size());
                const std::size_t start = unquoted.size();
                for (std::size_t i = 0; i < column.size(); ++i) {
                    unquoted += column[i];
                    // Skips the second quote of a pair, so that two come out as one.
                    if (column[i] == kQuote) ++i;
                }
                column = std::string_view(unquoted).substr(start);
            }
            columns.push_back(column);
            at = close + 1;
        }
        // Tested before stepping over the separator, so "a," still gives a second, empty column,
        // and an empty line gives one.
        if (at >= line.size()) break;
        ++at;
    }
}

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
    // The prefix is optional: with "L", both "L12" and "12" give 12.
    if (text.starts_with(prefix)) text.remove_prefix(prefix.size());
    const std::optional<int> number = Text::ToNumber<int>(text);
    if (!number) Refuse(column, "a whole number");
    return *number;
}

float Row::Number(int column) const {
    const std::optional<float> number = Text::ToNumber<float>(Text::Trim((*this)[column]));
    // Infinity and NaN are refused even where the text parses as one.
    if (!number || !std::isfinite(*number)) Refuse(column, "a number");
    return *number;
}

DateTime Row::Time(int column) const {
    std::string iso((*this)[column]);
    // Turns "2024/03/01 18:30:05" into "2024-03-01T18:30:05" for ParseIso.
    std::ranges::replace(iso, '/', '-');
    std::ranges::replace(iso, ' ', 'T');
    const std::optional<DateTime> time = DateTime::ParseIso(iso);
    if (!time) Refuse(column, "a date and time");
    return *time;
}

// With one separator, equal columns give an equal line however the source quoted them, which
// TableWriter relies on to recognise rows.
std::string Row::Line() const {
    // The closing '\0' ends the list for find_first_of and is not itself searched for.
    const char special[] = {separator, kQuote, '\n', '\r', '\0'};
    std::string line;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::string_view column = columns[i];
        if (i > 0) line += separator;
        if (column.find_first_of(special) == column.npos) {
            line += column;
            continue;
        }
        line += kQuote;
        for (const char letter : column) {
            if (letter == kQuote) line += kQuote;
            line += letter;
        }
        line += kQuote;
    }
    return line;
}

// Callers have read the column through operator[] first, so the index is in range here.
void Row::Refuse(int column, std::string_view expected) const {
    throw RowError(
        fmt::format("\"{}\" in column {} is not {}", Shown(columns[column]), column + 1, expected));
}

std::string Shown(std::string_view text) {
    std::string shown;
    while (!text.empty()) {
        // Looked up first, because these are valid UTF-8 and would otherwise be copied through
        // unseen.
        const auto invisible =
            std::ranges::find_if(kInvisible, [&](const auto& each) { return text.starts_with(each.first); });
        const auto letter = static_cast<unsigned char>(text[0]);
        std::size_t length = 1;
        if (invisible != std::end(kInvisible)) {
            shown += invisible->second;
            length = invisible->first.size();
        } else if (letter == '\0') {
            shown += "\\0";
        } else if (letter == '\t') {
            shown += "\\t";
        } else if (letter == '\r') {
            shown += "\\r";
        } else if (letter == '\n') {
            shown += "\\n";
        } else if (letter < 0x20 || letter == 0x7F || (length = SequenceLength(text)) == 0) {
            shown += fmt::format("\\x{:02X}", letter);
            // SequenceLength leaves 0 here for broken UTF-8, and without this the loop would never
            // move on. A stray 0xFF is shown as \xFF, and only that byte is passed.
            length = 1;
        } else {
            shown += text.substr(0, length);
        }
        text.remove_prefix(length);
    }
    return shown;
}

std::string FormatDate(Date date) {
    return date.ToString("/");
}

std::string FormatTime(DateTime time) {
    return fmt::format("{} {:02}:{:02}:{:02}", FormatDate(time.GetDate()), time.Hour(), time.Minute(),
                       time.Second());
}
