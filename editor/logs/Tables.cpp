/*
 * Finds the tables of the project's data folder and feeds their rows to a caller one line at a
 * time. ForEachLine ties the rest together: it has the first line checked by FindHeaderFault,
 * remembers the name of its first column, and compares every later line that isn't empty with that
 * name to catch a second header. A fault inside a line travels as a RowError and leaves as an
 * EditorError that names the file and the line. The remaining functions answer whether a table
 * exists and write the tools' messages to the log.
 */
#include "editor/logs/Tables.h"

#include <algorithm>
#include <fstream>

#include "editor/logs/Row.h"
#include "engine/util/Text.h"

namespace Tables {
namespace {

constexpr std::string_view kFolder = "Assets/Data";
constexpr long kLinesPerReport = 4096;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A second header, where two exports were joined into one, each as it was saved, also one of another layout.
// No row of the table begins as its header does, since that column holds a time or a level.
bool IsHeaderAgain(const Layout& table, std::string_view firstColumn, std::string_view line) {
    // The second of two joined exports may have brought its own mark along, now in the middle of
    // the file.
    line = WithoutByteOrderMark(line);
    // Without a separator, find gives npos and substr then takes the whole line.
    std::string_view start = line.substr(0, line.find(table.separator));
    // For the column datetime, 8 characters, a quoted start has 10, and the quotes are cut off
    // before the comparison.
    if (start.size() == firstColumn.size() + 2 && start.starts_with('"') && start.ends_with('"'))
        start = start.substr(1, firstColumn.size());
    // An empty column name must not count, or each line that begins with a separator would pass
    // for a header.
    return !firstColumn.empty() && start == firstColumn;
}

// Where a table that a tool reads comes from.
struct Source {
    std::string_view table;
    std::string_view madeBy;
};

constexpr Source kSources[] = {
    {kRawExport.name, "the game writes it in its data folder; copy it here"},
    {kLowData.name, "MakeUserLevelDataAndItemData makes it from flurrylog.csv"},
    {kUserLog.name, "MakeUserLevelDataAndItemData makes it from flurrylog.csv"},
    {kItemLog.name, "MakeUserLevelDataAndItemData makes it from flurrylog.csv"},
    {kDifficulty.name, "it is written by hand: a header, then a level and its class on each line"},
};

std::string Missing(const std::string& path, std::string_view name) {
    const Source* source = std::ranges::find(kSources, name, &Source::table);
    // A table that is not in kSources still gets a message, only without the hint on where it
    // comes from.
    return source == std::end(kSources) ? path + ": the file is missing"
                                        : fmt::format("{}: the file is missing; {}", path, source->madeBy);
}

}  // namespace

std::optional<std::string> FindHeaderFault(const Layout& table, std::string_view firstLine) {
    try {
        const Row row(WithoutByteOrderMark(firstLine), table.separator);
        // A layout without a fixed header can only be tested the other way round: a first field
        // that reads as a number is data. So "12,Hard" is a fault, while "level,class" passes.
        if (table.header.empty()) {
            if (Text::ToNumber<int>(Text::Trim(row[0])))
                return "the first row is a row of the table, not its header";
            return std::nullopt;
        }
        const std::vector<std::string_view> expected = Text::Split(table.header, table.separator);
        // Runs to the longer of the two, so that a short and a long row are both noticed. The two
        // end checks must stay before the comparison, which indexes both lists. With 3 columns
        // expected and 2 found, the third pass reports column 3.
        for (int column = 0; column < std::max<int>(row.Count(), std::ssize(expected)); ++column) {
            if (column >= row.Count())
                return fmt::format("the first row is not the header: it ends before column {}, \"{}\"",
                                   column + 1, expected[column]);
            if (column >= std::ssize(expected))
                return fmt::format(
                    "the first row is not the header: it goes on after its last column, with \"{}\"",
                    Shown(row[column]));
            if (row[column] != expected[column])
                return fmt::format(
                    "the first row is not the header: column {} reads \"{}\" where the header has \"{}\"",
                    column + 1, Shown(row[column]), expected[column]);
        }
        return std::nullopt;
    } catch (const RowError& error) {
        // A line that cannot even be split is answered as a fault like the others, so callers have
        // one result to look at.
        return fmt::format("the first row is not the header: {}", error.what());
    }
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return text;
}

std::string PathOf(const Project& project, std::string_view name) {
    return project.PathOf(fmt::format("{}/{}", kFolder, name));
}

bool Exists(const Project& project, std::string_view name) {
    return project.files->Exists(PathOf(project, name));
}

bool IsAlreadyMade(const ToolRun& run, std::string_view name) {
    if (!Exists(run.project, name)) return false;
    run.Say(fmt::format("{}/{} already exists.", kFolder, name));
    return true;
}

void SayComplete(const ToolRun& run, std::string_view name) {
    run.Say(fmt::format("{} Complete!!!!", name));
}

void ForEachLine(const ToolRun& run, const Layout& table, const std::function<void(std::string_view)>& take) {
    const std::string path = PathOf(run.project, table.name);
    const std::optional<std::uint64_t> size = run.project.files->Size(path);
    if (!size) throw EditorError(Missing(path, table.name));

    // Binary, so that the byte count below matches the size on disk on every platform.
    std::ifstream file(path, std::ios::binary);
    std::uint64_t done = 0;
    long number = 0;
    std::string firstColumn;
    for (std::string line; std::getline(file, line);) {
        // The one stands for the line feed that getline removes. It is counted before the carriage
        // return is cut off, which is also a byte of the file.
        done += line.size() + 1;
        if (++number % kLinesPerReport == 0)
            run.onProgress(static_cast<float>(done) / static_cast<float>(*size));
        if (line.ends_with('\r')) line.pop_back();
        // Empty lines are skipped after they were counted, so the number in a message is the one
        // an editor shows. An empty first line goes on to the header check.
        if (number > 1 && line.empty()) continue;
        try {
            if (number == 1) {
                if (const auto fault = FindHeaderFault(table, line)) throw RowError(*fault);
                // Kept as a string of its own, because the buffer of `line` is overwritten by the
                // next read. It is taken from the file, since a layout may have no header text.
                firstColumn = Row(WithoutByteOrderMark(line), table.separator)[0];
            } else if (IsHeaderAgain(table, firstColumn, line)) {
                throw RowError("the header again: the rows of another table follow");
            } else {
                take(line);
            }
        } catch (const RowError& error) {
            // Only a RowError is given the path and line here; any other exception from `take`
            // passes through as it is.
            throw EditorError(fmt::format("{}, line {}: {}", path, number, error.what()));
        }
    }
    // The loop also ends when the file did not open or a read failed, and neither of those sets
    // the end-of-file flag.
    if (!file.eof()) throw EditorError(path + ": the file cannot be read");
}

}  // namespace Tables
