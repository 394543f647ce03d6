#include <algorithm>

#include "editor/logs/ExportRows.h"
#include "editor/logs/PlayLogTools.h"
#include "editor/logs/Row.h"
#include "editor/logs/TableWriter.h"
#include "editor/logs/Tables.h"

namespace PlayLogTools {
namespace {

constexpr std::string_view kLowDataHeader =
    "datetime|appVersion|sessionDuration|carrier|deviceIdentifiers|deviceModel|deviceSubModel|countryISO|"
    "eventName|eventOffset|eventParameters|userId|gender|birthYear|latitude|longitude|sessionProperties|"
    "firstSessionTimestamp";
constexpr std::string_view kUserLogHeader =
    "datetime,adid,installVersion,version,country,Level,DataSet,score,playTime,remainCount,star,failCount,"
    "moveCount";
constexpr std::string_view kItemLogHeader =
    "datetime,adid,eventName,itemID,count,coin,rainbow,lineBurster,bomb,firecracker,from";
constexpr int kItemAdidColumn = 1;

struct EventTables {
    TableWriter userLog;
    TableWriter itemLog;

    void Add(std::string_view cleanedLine) {
        const EventRow row = SplitEvent(cleanedLine);
        if (row.table == EventRow::Table::UserLog) userLog.Add(row.line);
        if (row.table == EventRow::Table::ItemLog) itemLog.Add(row.line);
    }
};

// Splits each line as it is cleaned. A bad event is thus reported where it can be mended, in the export, and
// never stays behind in a finished "lowdata.csv".
void MakeUserLowData(const ToolRun& run, EventTables& tables) {
    TableWriter lowData(run.project, Tables::kLowData, kLowDataHeader);
    Tables::ForEachLine(run, Tables::kRawExport, [&](std::string_view line) {
        const std::string cleaned = CleanRawRow(line);
        lowData.Add(cleaned);
        tables.Add(cleaned);
    });
    TableWriter::Publish({&lowData});
    Tables::SayComplete(run, Tables::kLowData);
}

}  // namespace

void MakeUserLevelDataAndItemData(const ToolRun& run) {
    if (Tables::IsAlreadyMade(run, Tables::kUserLog) || Tables::IsAlreadyMade(run, Tables::kItemLog)) return;
    EventTables tables{{run.project, Tables::kUserLog, kUserLogHeader},
                       {run.project, Tables::kItemLog, kItemLogHeader}};
    if (Tables::Exists(run.project, Tables::kLowData))
        Tables::ForEachLine(run, Tables::kLowData, [&](std::string_view line) { tables.Add(line); });
    else
        MakeUserLowData(run, tables);
    TableWriter::Publish({&tables.userLog, &tables.itemLog});
    Tables::SayComplete(run, Tables::kUserLog);
    Tables::SayComplete(run, Tables::kItemLog);
}

void MakeUserItem(const ToolRun& run, const std::string& adid) {
    RequirePlainName("device id", adid);
    MakeIfMissing(run, Tables::kItemLog);
    const std::string name = "itemlog_" + adid + ".csv";
    TableWriter table(run.project, name, kItemLogHeader);
    Tables::ForEachLine(run, Tables::kItemLog, [&](std::string_view line) {
        if (Row(line)[kItemAdidColumn] == adid) table.Add(line);
    });
    TableWriter::Publish({&table});
    run.Say(name);
}

void MakeIfMissing(const ToolRun& run, std::string_view table) {
    if (!Tables::Exists(run.project, table)) MakeUserLevelDataAndItemData(run);
}

bool Passes(const Versions& filter, std::string_view column) {
    return filter.empty() || std::ranges::any_of(filter, [&](const std::string& version) {
               return version + kVersionMark == column;
           });
}

}  // namespace PlayLogTools
