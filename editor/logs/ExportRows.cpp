/*
 * Turns one line of the analytics export into a bar-separated line with a readable time, and such
 * a line into a row for the level or the item table. CleanRawRow does the first step and
 * SplitEvent the second, which picks the record type by the event's name, reads it from the JSON
 * in the parameters column and joins its values with commas. Nothing is kept between calls.
 */
#include "editor/logs/ExportRows.h"

#include <fmt/core.h>

#include <algorithm>

#include "editor/logs/Row.h"
#include "editor/logs/Tables.h"
#include "engine/util/Text.h"
#include "framework/json/JsonHelper.h"

namespace {

constexpr char kBar = '|';
constexpr std::size_t kEpochDigits = 10;

constexpr int kTimeField = 0;
constexpr int kVersionField = 1;
constexpr int kCountryField = 7;
constexpr int kNameField = 8;
constexpr int kParametersField = 10;

// The values stay text, because LevelRow only copies them into columns.
struct UserLog {
    std::string ADID, Score, PlayTime, RemainCount, Star, FailCount, MoveCount, Level, InstallVersion,
        DataSet;

    void Describe(Brindle::JsonMembers& members) {
        members("ADID", ADID)("Score", Score)("PlayTime", PlayTime)("RemainCount", RemainCount)("Star", Star);
        members("FailCount", FailCount)("MoveCount", MoveCount)("Level", Level);
        members("InstallVersion", InstallVersion)("DataSet", DataSet);
    }
};

struct ItemLog {
    std::string ADID, ItemID, Count, Coin, Rainbow, LineBurster, Bomb, Firecracker, From;

    void Describe(Brindle::JsonMembers& members) {
        members("ADID", ADID)("ItemID", ItemID)("Count", Count)("Coin", Coin)("Rainbow", Rainbow);
        members("LineBurster", LineBurster)("Bomb", Bomb)("Firecracker", Firecracker)("From", From);
    }
};

// Empty text is not digits, so an event named just "Level_" is not taken for a numbered level.
bool IsDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
}

// Only a comma outside braces, parentheses and double quotes separates fields: 7,{"a":1,"b":2},x
// becomes 7|{"a":1,"b":2}|x.
std::string WithBars(std::string_view line) {
    std::string cleaned(line);
    long depth = 0;
    bool isQuoted = false;
    for (char& letter : cleaned) {
        if (letter == '{' || letter == '(') ++depth;
        if (letter == '}' || letter == ')') --depth;
        if (letter == '"') isQuoted = !isQuoted;
        if (letter == ',' && depth == 0 && !isQuoted) letter = kBar;
    }
    return cleaned;
}

DateTime TimeOf(std::string_view field) {
    // Takes what follows the last colon, or the whole field when there is none, since npos + 1
    // wraps to 0. Only ten digits are read, so 1709317805123 gives 1709317805.
    const std::string_view digits = field.substr(field.rfind(':') + 1, kEpochDigits);
    if (digits.size() < kEpochDigits || !IsDigits(digits))
        throw RowError(fmt::format("\"{}\" is not a time in seconds since 1970", Shown(field)));
    return {*Text::ToNumber<std::int64_t>(digits)};
}

template <class Record>
Record ParametersOf(const Row& row) {
    const std::string_view json = row[kParametersField];
    if (!json.starts_with('{') || !json.ends_with('}'))
        throw RowError("the event's parameters are not a JSON object");
    try {
        return Brindle::JsonHelper::RecordFromJson<Record>(json);
    } catch (const Brindle::JsonError& error) {
        throw RowError(fmt::format("the event's parameters are malformed: {}", Shown(error.what())));
    }
}

// Later tools find their columns by counting commas, and refuse a row with more than its header.
std::string Joined(std::initializer_list<std::string_view> values) {
    std::string line;
    for (const std::string_view& value : values) {
        if (value.find_first_of(",\n") != value.npos)
            throw RowError(fmt::format("the value \"{}\" would not stay in one column", Shown(value)));
        // The address tells the first value from the rest, so the loop variable has to stay a
        // reference.
        if (&value != values.begin()) line += ',';
        line += value;
    }
    return line;
}

// Without a `level` the event's parameter gives it.
EventRow LevelRow(const Row& row, std::string_view level) {
    const auto log = ParametersOf<UserLog>(row);
    // The order must match UserLogColumn, where for example kLevel is 5 and kStar is 10.
    return {EventRow::Table::UserLog,
            Joined({row[kTimeField], log.ADID, log.InstallVersion + kVersionMark,
                    std::string(row[kVersionField]) + kVersionMark, row[kCountryField],
                    level.empty() ? log.Level : level, log.DataSet, log.Score, log.PlayTime, log.RemainCount,
                    log.Star, log.FailCount, log.MoveCount})};
}

EventRow ItemRow(const Row& row) {
    const auto log = ParametersOf<ItemLog>(row);
    return {EventRow::Table::ItemLog,
            Joined({row[kTimeField], log.ADID, row[kNameField], log.ItemID, log.Count, log.Coin, log.Rainbow,
                    log.LineBurster, log.Bomb, log.Firecracker, log.From})};
}

}  // namespace

std::string CleanRawRow(std::string_view line) {
    std::string cleaned = WithBars(line);
    // A view into `cleaned`, so the new time is built as a string of its own before the replace
    // shifts the text.
    const std::string_view timeField = std::string_view(cleaned).substr(0, cleaned.find(kBar));
    cleaned.replace(0, timeField.size(), FormatTime(TimeOf(Row(timeField, kBar)[0])));
    return cleaned;
}

EventRow SplitEvent(std::string_view cleanedLine) {
    const Row row(cleanedLine, Tables::kLowData);
    const std::string_view name = row[kNameField];
    if (name == "Level") return LevelRow(row, {});
    // "Level_12" gives level 12 from the name, whatever level the parameters hold.
    if (name.starts_with(kNumberedLevel) && IsDigits(name.substr(kNumberedLevel.size())))
        return LevelRow(row, name.substr(kNumberedLevel.size()));
    // Tested after the level names; an event with neither word yields Table::None and no row.
    if (name.find("Gain") != name.npos || name.find("Use") != name.npos) return ItemRow(row);
    return {};
}
