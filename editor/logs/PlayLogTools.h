#pragma once

#include <set>
#include <string>
#include <vector>

#include "editor/ToolRun.h"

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

// For the tools themselves: runs the first tool when this table of its two is missing.
void MakeIfMissing(const ToolRun& run, std::string_view table);
// `column` is a version as the tables hold it.
bool Passes(const Versions& filter, std::string_view column);
// Throws, naming the versions that "userlog.csv" holds, when a version of the filter is none of the `columns`
// that it found there; a mistyped version would otherwise make an empty table. `kind` is "installed" or
// "played".
void RequireHeld(const ToolRun& run, const Versions& filter, const std::set<std::string>& columns,
                 std::string_view kind);
// Says when the run found some of its rows in its table already.
void SayHeldRows(const ToolRun& run, std::string_view name, const TableWriter& table);

}  // namespace PlayLogTools
