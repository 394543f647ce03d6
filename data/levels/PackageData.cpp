/*
 * Turns the level file of a package into playable levels. LoadLevels makes the numbered records
 * through InitLevelDatas if there are none, then checks each record of the file and moves its
 * board into the level at the same position. The star totals and CurrentLevel read those records
 * and need no boards.
 */
#include "data/levels/PackageData.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/levels/LevelFile.h"
#include "data/levels/LevelValidation.h"

namespace {

// With the data set "B" and the file name "x", package 0 reads "Packages/Bx" and package 1 reads
// "Packages/x".
std::string FileName(const PackageData& package, std::string_view dataSet) {
    return fmt::format("Packages/{}{}", package.index <= 0 ? dataSet : "", package.levels);
}

}  // namespace

void PackageData::InitLevelDatas() {
    if (!Levels.empty()) return;
    // Numbers run on across the packages: index 2 gives levels 41 to 60.
    for (int i = 0; i < kLevelCount; ++i) Levels.push_back({.levelNumber = index * kLevelCount + i + 1});
}

bool PackageData::LoadLevels(std::string_view dataSet) {
    InitLevelDatas();
    // LevelManager::NextLevel uses `num` as an index into Levels, so it must equal the position.
    for (int i = 0; i < std::ssize(Levels); ++i) Levels[i].num = i;

    LevelFile file(FileName(*this, dataSet));
    std::optional<std::vector<LevelData>> records = file.Read<LevelData>();
    if (!records) return false;
    // Read by position, a file of another count would give each level after a gap or an extra the board of
    // its neighbour, and the player's stars would stand for other boards.
    if (records->size() != Levels.size()) {
        file.Refuse(
            fmt::format("it holds {} levels, and a package holds {}", records->size(), Levels.size()));
        return false;
    }
    for (std::size_t i = 0; i < records->size(); ++i) {
        LevelData& record = (*records)[i];
        if (const std::optional<std::string> fault = FindLevelFault(record)) {
            file.Refuse(fmt::format("level {} is refused: {}", Levels[i].levelNumber, *fault));
            record = {};
        }
        // Only the board and its rules are moved, so the level keeps its numbers.
        Levels[i].bubbles = std::move(record.bubbles);
        Levels[i].boardCondition = std::move(record.boardCondition);
    }
    return file.Fault().empty();
}

std::string PackageData::LevelFilePath(std::string_view dataSet) const {
    return LevelFile(FileName(*this, dataSet)).Path();
}

int PackageData::TotalStarCount() const {
    int total = 0;
    for (const LevelData& level : Levels) total += level.StarCount();
    return total;
}

int PackageData::MaxStarCount() const {
    return LevelData::kMaxStars * static_cast<int>(Levels.size());
}

LevelData* PackageData::CurrentLevel() {
    const auto open = std::ranges::find_if_not(Levels, &LevelData::IsCleared);
    return open == Levels.end() ? nullptr : &*open;
}
