#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "editor/ToolRun.h"

// The tables of the project's "Assets/Data" folder, by their file names.
namespace Tables {

constexpr std::string_view kRawExport = "flurrylog.csv";
constexpr std::string_view kLowData = "lowdata.csv";
constexpr std::string_view kUserLog = "userlog.csv";
constexpr std::string_view kItemLog = "itemlog.csv";

std::string PathOf(const Project& project, std::string_view name);
bool Exists(const Project& project, std::string_view name);
// A tool never writes over its finished table. Says so in the log when the answer is true.
bool IsAlreadyMade(const ToolRun& run, std::string_view name);
void SayComplete(const ToolRun& run, std::string_view name);

// Hands over each line after the header, empty ones aside, and holds only one at a time. Throws when the file
// is missing, and adds the file and the line to a RowError.
void ForEachLine(const ToolRun& run, std::string_view name,
                 const std::function<void(std::string_view)>& take);

}  // namespace Tables
