/*
 * Turns the level files into one list of entries and back. The place of a level in its package and
 * of the package in the list decide its number, and Write works out both again from that number.
 * The difficulty class lives in a table of its own, joined to the levels by number.
 */
#include "tools/levels/output/Catalogue.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <map>

#include "data/levels/DifficultyLevelData.h"
#include "data/levels/PackageData.h"
#include "data/levels/RecordFile.h"
#include "engine/services/Files.h"
#include "framework/json/JsonHelper.h"

using Brindle::JsonHelper;

namespace {

constexpr const char* kPackageList = "/Packages/packages.txt";
constexpr const char* kDifficultyTable = "/difficulty.txt";

// The data set goes before the file name: set A of a package "episode1_package" is in
// "Aepisode1_package.txt", while an empty set adds nothing.
std::string LevelFilePath(const std::string& folder, std::string_view dataSet, const PackageData& package) {
    return fmt::format("{}/Packages/{}{}.txt", folder, dataSet, package.levels);
}

PackageData PackageAt(int index) {
    return {.key = fmt::format("episode{}", index + 1),
            .name = fmt::format("Episode {}", index + 1),
            .levels = fmt::format("episode{}_package", index + 1),
            .index = index};
}

}  // namespace

Catalogue Catalogue::Read(Files& files, const std::string& folder) {
    Catalogue catalogue;
    const std::string tablePath = folder + kDifficultyTable;
    std::vector<std::string> rowFaults;
    const auto rows = ReadEachRecord<DifficultyLevelData>(files, tablePath, rowFaults);
    std::map<int, int> classes;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // If two rows name the same level, the later one wins.
        if (rowFaults[i].empty())
            classes[rows[i].lv] = rows[i].df;
        else
            catalogue.tableFaults.push_back(
                fmt::format("{}: the row at position {} is refused: {}", tablePath, i, rowFaults[i]));
    }

    std::vector<std::string> miscounted;
    int levelsBefore = 0;
    for (const auto& package : ReadRecords<PackageData>(files, folder + kPackageList)) {
        // Only the first package comes in two sets.
        for (const char* dataSet :
             levelsBefore == 0 ? std::vector(kDataSets.begin(), kDataSets.end()) : std::vector{""}) {
            const std::string path = LevelFilePath(folder, dataSet, package);
            std::vector<LevelData> levels = ReadRecords<LevelData>(files, path);
            // The game refuses such a package, and the levels after a gap would stand for their neighbours.
            if (levels.size() != PackageData::kLevelCount)
                miscounted.push_back(fmt::format("{} holds {} levels", path, levels.size()));
            // Starts over for each data set, so that A and B both have levels 1 to 20.
            int number = levelsBefore;
            for (LevelData& level : levels) {
                level.levelNumber = ++number;
                // A level without a row gets class 0, since the map makes a zero for it.
                catalogue.entries.push_back({std::move(level), dataSet, classes[number]});
            }
        }
        // Goes up by the fixed count, whatever the file held, so a package of the wrong size does
        // not shift those after it.
        levelsBefore += PackageData::kLevelCount;
    }
    // Thrown only after the last package, so that one message names every miscounted file.
    if (!miscounted.empty())
        throw FileError(
            fmt::format("{}, and a package holds {}", fmt::join(miscounted, ", "), PackageData::kLevelCount));
    return catalogue;
}

// The entries must begin at level 1 and leave no gap, because packages and rows are added only
// when the next one is due; otherwise `at` throws. Nothing is written before all entries are
// sorted into their files, so such a throw leaves the files as they were.
void Catalogue::Write(Files& files, const std::string& folder) const {
    std::map<std::string, std::vector<LevelData>> levelFiles;
    std::vector<PackageData> packages;
    std::vector<DifficultyLevelData> table;
    for (const Entry& entry : entries) {
        const int position = entry.level.levelNumber - 1;
        // Level 41 has position 40, which makes it number 0 in the package with index 2.
        const int index = position / PackageData::kLevelCount;
        if (index == std::ssize(packages)) packages.push_back(PackageAt(index));
        if (position == std::ssize(table)) table.push_back({.lv = entry.level.levelNumber});
        // Sets A and B share a row, and the higher class stays.
        table.at(position).df = std::max(table.at(position).df, entry.difficultyClass);

        LevelData& record =
            levelFiles[LevelFilePath(folder, entry.dataSet, packages.at(index))].emplace_back(entry.level);
        record.num = position % PackageData::kLevelCount;
    }
    for (auto& [path, levels] : levelFiles) files.Replace(path, JsonHelper::ToJson(std::move(levels), false));
    files.Replace(folder + kPackageList, JsonHelper::ToJson(std::move(packages), true));
    files.Replace(folder + kDifficultyTable, JsonHelper::ToJson(std::move(table), true));
}

// Compares addresses to pass over the entry itself. The bubbles must be equal in the same order,
// while moves and star scores play no part.
const Catalogue::Entry* Catalogue::TwinOf(int index) const {
    const auto twin = std::ranges::find_if(entries, [&](const Entry& other) {
        return &other != &entries[index] && other.level.bubbles == entries[index].level.bubbles;
    });
    return twin == entries.end() ? nullptr : &*twin;
}
