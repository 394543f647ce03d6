/*
 * Splits exported events into one table for levels and one for items, copies one device's item
 * rows into a table of its own, and matches versions against a filter. Lines pass through
 * CleanRawRow, or come straight from an existing "lowdata.csv", and then through SplitEvent into
 * drafts that stay unpublished until the input has been read. VersionCheck works alongside: Take
 * gathers versions row by row, and Require must follow the last row, before anything is published.
 */
#include <fmt/ranges.h>

#include <algorithm>
#include <optional>

#include "editor/logs/ExportRows.h"
#include "editor/logs/PlayLogTools.h"
#include "editor/logs/Row.h"
#include "editor/logs/TableWriter.h"
#include "editor/logs/Tables.h"

namespace PlayLogTools {
namespace {

// Matches the place where ItemRow puts the ADID, right after the time.
constexpr int kItemAdidColumn = 1;

// A version as the tables hold it.
std::string Marked(std::string_view version) {
    return std::string(version) + kVersionMark;
}

struct EventTables {
    TableWriter userLog;
    TableWriter itemLog;
    VersionCheck* check;

    // A line goes to one table or to neither, as SplitEvent decides. The finished line is parsed
    // again for the check, so that it sees the columns in the order of "userlog.csv".
    void Add(std::string_view cleanedLine) {
        const EventRow row = SplitEvent(cleanedLine);
        if (row.table == EventRow::Table::UserLog) {
            userLog.Add(row.line);
            if (check) check->Take(Row(row.line, Tables::kUserLog));
        }
        if (row.table == EventRow::Table::ItemLog) itemLog.Add(row.line);
    }
};

// Splits each line as it is cleaned. A bad event is thus reported where it can be mended, in the export, and
// never stays behind in a finished "lowdata.csv".
void MakeUserLowData(const ToolRun& run, EventTables& tables, TableWriter& lowData) {
    Tables::ForEachLine(run, Tables::kRawExport, [&](std::string_view line) {
        const std::string cleaned = CleanRawRow(line);
        lowData.Add(cleaned);
        tables.Add(cleaned);
    });
}

// The first tool. It publishes none of its tables, "lowdata.csv" included, before the `check` has passed.
void Split(const ToolRun& run, VersionCheck* check) {
    using namespace Tables;
    if (IsAlreadyMade(run, kUserLog.name) || IsAlreadyMade(run, kItemLog.name)) return;
    EventTables tables{
        {run.project, kUserLog.name, kUserLog.header}, {run.project, kItemLog.name, kItemLog.header}, check};
    // Stays empty when "lowdata.csv" exists, and so also tells the later steps which input was
    // read.
    std::optional<TableWriter> lowData;
    if (Exists(run.project, kLowData.name)) {
        ForEachLine(run, kLowData, [&](std::string_view line) { tables.Add(line); });
    } else {
        lowData.emplace(run.project, kLowData.name, kLowData.header);
        MakeUserLowData(run, tables, *lowData);
    }
    // A throw here destroys the writers, and their drafts go with them.
    if (check) check->Require(run, lowData ? kRawExport.name : kLowData.name);
    if (lowData) {
        TableWriter::Publish({&*lowData});
        SayComplete(run, kLowData.name);
    }
    TableWriter::Publish({&tables.userLog, &tables.itemLog});
    SayComplete(run, kUserLog.name);
    SayComplete(run, kItemLog.name);
}

}  // namespace

void MakeUserLevelDataAndItemData(const ToolRun& run) {
    Split(run, nullptr);
}

void MakeUserItem(const ToolRun& run, const std::string& adid) {
    RequirePlainName("device id", adid);
    MakeIfMissing(run, Tables::kItemLog.name);
    const std::string name = "itemlog_" + adid + ".csv";
    TableWriter table(run.project, name, Tables::kItemLog.header);
    int rowCount = 0;
    Tables::ForEachLine(run, Tables::kItemLog, [&](std::string_view line) {
        const Row row(line, Tables::kItemLog);
        if (row[kItemAdidColumn] != adid) return;
        // Written in the form of Row::Line, since TableWriter compares a new row with the held
        // ones in that form.
        table.Add(row.Line());
        // Counts matches and not additions, so a second run whose rows are all held already is not
        // taken for a mistyped id.
        ++rowCount;
    });
    // An empty table would read as a device that changed no item, where the id is more likely mistyped.
    if (rowCount == 0)
        throw EditorError(fmt::format("{} has no row of the device \"{}\"",
                                      Tables::PathOf(run.project, Tables::kItemLog.name), adid));
    TableWriter::Publish({&table});
    SayHeldRows(run, name, table);
    run.Say(name);
}

void MakeIfMissing(const ToolRun& run, std::string_view table, VersionCheck* check) {
    if (!Tables::Exists(run.project, table)) Split(run, check);
}

// The filter holds bare versions: "1.2.0" is marked to "1.2.0'" before it is compared with the
// whole column.
bool Passes(const Versions& filter, std::string_view column) {
    return filter.empty() ||
           std::ranges::any_of(filter, [&](const std::string& version) { return Marked(version) == column; });
}

VersionCheck::VersionCheck(Versions filter, int column, std::string_view kind)
    : filter(std::move(filter)), column(column), kind(kind) {}

void VersionCheck::Take(const Row& userLogRow) {
    // With an empty filter the column is not even read, so a row too short to have it passes here.
    if (!filter.empty()) held.emplace(userLogRow[column]);
}

void VersionCheck::Require(const ToolRun& run, std::string_view source) const {
    for (const std::string& version : filter) {
        if (held.contains(Marked(version))) continue;
        // Quoted, so that an empty version or a space around one shows.
        std::vector<std::string> shown;
        // Cuts the mark off again, so "1.2.0'" is shown as "1.2.0"; a value without a mark is
        // shown whole.
        for (const std::string_view value : held)
            shown.push_back(fmt::format("\"{}\"", Shown(value.substr(0, value.find_last_of(kVersionMark)))));
        throw EditorError(fmt::format("{} has no row of the {} version \"{}\", only of {}",
                                      Tables::PathOf(run.project, source), kind, Shown(version),
                                      shown.empty() ? "none" : fmt::format("{}", fmt::join(shown, ", "))));
    }
}

void SayHeldRows(const ToolRun& run, std::string_view name, const TableWriter& table) {
    if (table.HeldRowCount() > 0)
        run.Say(fmt::format("{} held {} of these rows already, and they were not added again", name,
                            table.HeldRowCount()));
}

}  // namespace PlayLogTools
