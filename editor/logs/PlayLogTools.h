#pragma once

#include <set>
#include <string>
#include <vector>

#include "editor/ToolRun.h"

class Row;
class TableWriter;

// The batch tools that turn the analytics export into tables; docs/editor.md shows the chain. A tool whose
// table exists says so and does nothing. A tool that fails throws, and leaves nothing of its own behind.
namespace PlayLogTools {

// A filter: only these versions count, or all when it is empty.
using Versions = std::vector<std::string>;

// "userlog.csv" and "itemlog.csv", and on the way "lowdata.csv" when that is missing.
void MakeUserLevelDataAndItemData(const ToolRun& run);
// Adds one device's rows of "itemlog.csv" to a table of its own.
void MakeUserItem(const ToolRun& run, const std::string& adid);
// The filter is on the install version, and only for retention.
void MakeUserLastLevelAndRetention(const ToolRun& run, bool isMakeRetention, const Versions& installVersion);
void MakeUserLevelStarCount(const ToolRun& run);
// The filter is on the version that was played.
void MakeUserLevelDifficulty(const ToolRun& run, const Versions& installVersion);
// "difficulty.txt", in the form that the game reads, from the hand-made "difficulty.csv".
void MakeTreasureHuntLevelDifficulty(const ToolRun& run);

// For the tools themselves.

// Refuses a version of a filter that no row of "userlog.csv" holds in one column; a mistyped version would
// otherwise make an empty table.
class VersionCheck {
public:
    // `kind` is "installed" or "played". An empty filter passes whatever the rows hold.
    VersionCheck(Versions filter, int column, std::string_view kind);

    void Take(const Row& userLogRow);
    // Throws, naming the versions that the rows held, when a version of the filter was in none of them.
    // `source` is the table that they came from.
    void Require(const ToolRun& run, std::string_view source) const;

private:
    Versions filter;
    int column;
    std::string_view kind;
    // As the tables hold them.
    std::set<std::string> held;
};

// Runs the first tool when this table of its two is missing. A `check` takes each row that the split makes
// for "userlog.csv", and may refuse before the split has written anything.
void MakeIfMissing(const ToolRun& run, std::string_view table, VersionCheck* check = nullptr);
// `column` is a version as the tables hold it.
bool Passes(const Versions& filter, std::string_view column);
// Says when the run found some of its rows in its table already.
void SayHeldRows(const ToolRun& run, std::string_view name, const TableWriter& table);

}  // namespace PlayLogTools
