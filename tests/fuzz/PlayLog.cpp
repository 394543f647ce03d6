// The input stands in for one table, chosen by its first byte, and goes through every tool that reads it.

#include "editor/logs/PlayLogTools.h"
#include "editor/logs/Tables.h"
#include "platform/system/DataFolder.h"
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
    if (input.starts_with('u')) return Tables::kUserLog;
    if (input.starts_with('d')) return "difficulty.csv";
    return Tables::kRawExport;
}

}  // namespace

void Fuzz::PlayLog(std::string_view input) {
    const DataFolder folder("");
    RecordingLog log;
    const ToolRun run{{.folder = folder.Path()}, log};
    run.project.files->Replace(Tables::PathOf(run.project, TableFor(input)), input);
    for (const auto tool : kTools) {
        try {
            tool(run);
        } catch (const EditorError&) {
            // The tool has named the line that it cannot use.
        }
    }
}
