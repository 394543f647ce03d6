/*
 * Builds per-level summaries of the play log, and the difficulty file that the game reads. The two
 * averaging tools send rows of "userlog.csv" through Averages, which sums by group and writes the
 * means once the rows are in. The difficulty tool instead checks each hand-written line against
 * the size of the level catalogue and collects records for one JSON file. Each tool returns at
 * once if its table exists already.
 */
#include <set>

#include "data/levels/DesignRules.h"
#include "data/levels/DifficultyLevelData.h"
#include "data/levels/PackageData.h"
#include "data/levels/RecordFile.h"
#include "editor/levels/ExcludedLevels.h"
#include "editor/logs/ExportRows.h"
#include "editor/logs/FirstSeen.h"
#include "editor/logs/PlayLogTools.h"
#include "editor/logs/Row.h"
#include "editor/logs/TableWriter.h"
#include "editor/logs/Tables.h"
#include "framework/json/JsonHelper.h"

namespace PlayLogTools {
namespace {

using namespace UserLogColumn;

// The mean of one column for each group of rows. A group is named by the first columns of its line.
class Averages {
public:
    // The group is both the key and the start of the written line. The fresh Sum is used only for
    // a group not met before. The reference from Get holds until the next Get, which may grow the
    // vector.
    void Add(const std::string& group, int value) {
        Sum& sum = sums.Get(group, {group});
        sum.total += value;
        ++sum.logCount;
    }

    void Write(const ToolRun& run, std::string_view name, std::string_view header) const {
        TableWriter table(run.project, name, header);
        for (const auto& [group, total, logCount] : sums.Records()) {
            // Never divides by zero, because a Sum exists only once Add has counted a row in it.
            // The casts keep the fraction: a total of 7 over 2 logs is 3.5.
            const float mean = static_cast<float>(total) / static_cast<float>(logCount);
            table.Add(fmt::format("{},{},{}", group, mean, logCount));
        }
        TableWriter::Publish({&table});
        Tables::SayComplete(run, name);
    }

private:
    struct Sum {
        std::string group;
        std::int64_t total = 0;
        int logCount = 0;
    };

    FirstSeen<std::string, Sum> sums;
};

// The levels of the game that the table is for.
int CatalogueSize(const Project& project) {
    try {
        return PackageData::kLevelCount *
               static_cast<int>(
                   ReadRecords<PackageData>(*project.files, project.levelFolder + "/Packages/packages.txt")
                       .size());
    } catch (const FileError& error) {
        throw EditorError(error.what());
    }
}

}  // namespace

void MakeUserLevelStarCount(const ToolRun& run) {
    constexpr std::string_view kTable = "levelStarCount.csv";
    if (Tables::IsAlreadyMade(run, kTable)) return;
    MakeIfMissing(run, Tables::kUserLog.name);
    Averages stars;
    Tables::ForEachLine(run, Tables::kUserLog, [&](std::string_view line) {
        const Row row(line, Tables::kUserLog);
        const int level = row.Integer(kLevel);
        // The level is written back from its number, so texts that parse alike share a group.
        stars.Add(std::to_string(level), row.Integer(kStar));
    });
    stars.Write(run, kTable, "Level,StarCount,LogCount");
}

void MakeUserLevelDifficulty(const ToolRun& run, const Versions& installVersion) {
    constexpr std::string_view kTable = "userLevelDifficulty.csv";
    if (Tables::IsAlreadyMade(run, kTable)) return;
    Averages fails;
    VersionCheck played(installVersion, kVersion, "played");
    Tables::ForEachLine(run, Tables::kUserLog, [&](std::string_view line) {
        const Row row(line, Tables::kUserLog);
        // Comes before the filter, so that a refusal can name the versions that the rows do hold.
        played.Take(row);
        if (!Passes(installVersion, row[kVersion])) return;
        const int level = row.Integer(kLevel);
        const int failCount = row.Integer(kFailCount);
        // One row feeds three groups. With fail counts 2 and 5 for level 9 in data sets A and B of
        // one version, A and B average 2 and 5, and both "All" groups 3.5.
        fails.Add(fmt::format("{},{},{}", level, row[kVersion], row[kDataSet]), failCount);
        fails.Add(fmt::format("{},{},All", level, row[kVersion]), failCount);
        fails.Add(fmt::format("{},All,All", level), failCount);
    });
    played.Require(run, Tables::kUserLog.name);
    fails.Write(run, kTable, "level,version,dataSet,averageFailCount,logCount");
}

void MakeTreasureHuntLevelDifficulty(const ToolRun& run) {
    constexpr std::string_view kTable = "difficulty.txt";
    if (Tables::IsAlreadyMade(run, kTable)) return;
    const int levelCount = CatalogueSize(run.project);
    std::vector<DifficultyLevelData> records;
    std::set<int> levels;
    Tables::ForEachLine(run, Tables::kDifficulty, [&](std::string_view line) {
        const Row row(line, Tables::kDifficulty);
        DifficultyLevelData record{row.Integer(0), row.Integer(1)};
        if (const auto fault = FindDifficultyFault(record, levelCount)) throw RowError(*fault);
        // The game would take either class.
        if (!levels.insert(record.lv).second)
            throw RowError(fmt::format("level {} has a class on an earlier line already", record.lv));
        // Comes after the checks, so an excluded level still needs a valid line, though its class
        // is replaced by 0.
        if (IsExcludedFromModes(record.lv)) record.df = 0;
        records.push_back(record);
    });
    run.project.files->Replace(Tables::PathOf(run.project, kTable),
                               Brindle::JsonHelper::ToJson(std::move(records), true));
    Tables::SayComplete(run, "Assets/Data/difficulty.txt");
}

}  // namespace PlayLogTools
