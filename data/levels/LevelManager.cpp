#include "data/levels/LevelManager.h"

#include <fmt/core.h>

#include "data/levels/DesignRules.h"
#include "data/levels/LevelFile.h"
#include "data/levels/LevelValidation.h"
#include "engine/World.h"

LevelManager::LevelManager() {
    ReadPackages();
    ReadTutorialLevels();
    ReadDifficultyLevelData();
}

void LevelManager::ReadPackages() {
    LevelFile file("Packages/packages");
    if (auto records = file.Read<PackageData>()) {
        packages = std::move(*records);
        if (packages.empty()) file.Refuse("it lists no package");
    }
    for (int i = 0; i < std::ssize(packages); ++i) packages[i].index = i;
    fault = file.Fault();
}

void LevelManager::ReadTutorialLevels() {
    LevelFile file("Packages/tutorial_package");
    if (auto records = file.Read<LevelData>()) tutorialLevels = std::move(*records);
    for (std::size_t i = 0; i < tutorialLevels.size(); ++i) {
        LevelData& level = tutorialLevels[i];
        // An empty record only holds a place, since the demos find their boards by position.
        const std::optional<std::string> levelFault = level.HasBoard() ? FindDemoFault(level) : std::nullopt;
        if (!levelFault) continue;
        file.Refuse(fmt::format("the level at position {} is refused: {}", i, *levelFault));
        level.bubbles.clear();
    }
}

// The modes would pass over a row that they cannot use without a word, and play the level in no mode. A row
// of the wrong type, or without a level or a class, is left out alone, as one of the wrong values is, since
// the rows that follow it would otherwise be lost too and the modes draw other levels.
void LevelManager::ReadDifficultyLevelData() {
    LevelFile file("difficulty");
    std::vector<std::string> typeFaults;
    const auto rows = file.ReadEach<::DifficultyLevelData>(typeFaults);
    const int levelCount = PackageData::kLevelCount * static_cast<int>(packages.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Without a package list there is nothing to play, and that has been said already.
        const auto rowFault = !typeFaults[i].empty() ? std::optional(typeFaults[i])
                              : packages.empty()     ? std::nullopt
                                                     : FindDifficultyFault(rows[i], levelCount);
        if (rowFault)
            file.Refuse(fmt::format("the row at position {} is refused: {}", i, *rowFault));
        else
            difficultyLevelData.push_back(rows[i]);
    }
}

LevelManager& LevelManager::Instance() {
    return World::Local<LevelManager>();
}

std::span<PackageData> LevelManager::Packages() {
    return Instance().packages;
}

std::span<const LevelData> LevelManager::TutorialLevels() {
    return Instance().tutorialLevels;
}

std::span<const ::DifficultyLevelData> LevelManager::DifficultyLevelData() {
    return Instance().difficultyLevelData;
}

const std::string& LevelManager::Fault() {
    return Instance().fault;
}

PackageData* LevelManager::CurrentPackage() {
    for (PackageData& package : Packages()) {
        if (package.CurrentLevel()) return &package;
    }
    return PackageAt(0);
}

PackageData* LevelManager::PackageAt(int index) {
    return index >= 0 && index < std::ssize(Packages()) ? &Packages()[index] : nullptr;
}

LevelData* LevelManager::NextLevel(PackageData& package, const LevelData& currentLevel) {
    const int next = currentLevel.num + 1;
    return next < std::ssize(package.Levels) ? &package.Levels[next] : nullptr;
}
