#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/analytics/RawExport.h"
#include "editor/ToolRun.h"
#include "editor/logs/Row.h"

// The tables of the project's "Assets/Data" folder.
namespace Tables {

// Its rows are read once their separating commas have become bars, as in "lowdata.csv".
constexpr Layout kRawExport{"flurrylog.csv", kRawExportHeader};
constexpr Layout kLowData{"lowdata.csv",
                          "datetime|appVersion|sessionDuration|carrier|deviceIdentifiers|deviceModel|"
                          "deviceSubModel|countryISO|eventName|eventOffset|eventParameters|userId|gender|"
                          "birthYear|latitude|longitude|sessionProperties|firstSessionTimestamp",
                          '|'};
constexpr Layout kUserLog{
    "userlog.csv",
    "datetime,adid,installVersion,version,country,Level,DataSet,score,playTime,remainCount,star,failCount,"
    "moveCount"};
constexpr Layout kItemLog{
    "itemlog.csv", "datetime,adid,eventName,itemID,count,coin,rainbow,lineBurster,bomb,firecracker,from"};
// A level and its class on each row.
constexpr Layout kDifficulty{"difficulty.csv", {}, ',', 2};

std::string PathOf(const Project& project, std::string_view name);
bool Exists(const Project& project, std::string_view name);
// A tool never writes over its finished table. Says so in the log when the answer is true.
bool IsAlreadyMade(const ToolRun& run, std::string_view name);
void SayComplete(const ToolRun& run, std::string_view name);

// A missing header would make the tools skip the first row without a word. Nothing when `firstLine` is the
// header, also with its columns quoted and a byte-order mark in front, as spreadsheets save it.
std::optional<std::string> FindHeaderFault(const Layout& table, std::string_view firstLine);
std::string_view WithoutByteOrderMark(std::string_view text);

// Hands over each line after the header, empty ones aside, and holds only one at a time. Throws when the file
// is missing, its first line is not the header or a later one is the header again, and adds the file and the
// line to a RowError.
void ForEachLine(const ToolRun& run, const Layout& table, const std::function<void(std::string_view)>& take);

}  // namespace Tables
