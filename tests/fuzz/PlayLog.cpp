// The input stands in for one table, chosen by its first byte, and goes through every tool that reads it. The
// rest of the input is the table.

#include "editor/logs/PlayLogTools.h"
#include "editor/logs/Tables.h"
#include "platform/system/DataFolder.h"
#include "platform/system/Folders.h"
#include "tests/fuzz/Targets.h"
#include "tests/support/Fakes.h"

namespace {

using namespace PlayLogTools;

constexpr void (*kTools[])(const ToolRun&) = {
    MakeUserLevelDataAndItemData,
    MakeUserLevelStarCount,
    MakeTreasureHuntLevelDifficulty,
    [](const ToolRun& run) { MakeUserItem(run, "device"); },
    [](const ToolRun& run) { MakeUserLastLevelAndRetention(run, true, {}); },
    [](const ToolRun& run) { MakeUserLevelDifficulty(run, {}); },
};

std::string_view TableFor(std::string_view input) {
    if (input.starts_with('u')) return Tables::kUserLog.name;
    if (input.starts_with('d')) return Tables::kDifficulty.name;
    return Tables::kRawExport.name;
}

}  // namespace

void Fuzz::PlayLog(std::string_view input) {
    const DataFolder folder("");
    RecordingLog log;
    const ToolRun run{{.folder = folder.Path(), .levelFolder = Folders::Assets() + "/Data"}, log};
    run.project.files->Replace(Tables::PathOf(run.project, TableFor(input)),
                               input.substr(input.empty() ? 0 : 1));
    for (const auto tool : kTools) {
        try {
            tool(run);
        } catch (const EditorError&) {
            // The tool has named the line that it cannot use.
        }
    }
}
