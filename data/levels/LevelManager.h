#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/levels/DifficultyLevelData.h"
#include "data/levels/PackageData.h"

// The catalogue of the game's content: the package list, the boards of the tutorial demos and the difficulty
// table, read at first use. A file that cannot be read is logged and gives an empty list. What it hands out
// stays in place as long as the world.
class LevelManager {
public:
    LevelManager();

    static std::span<PackageData> Packages();
    // A board that cannot be built keeps its place in the list, without bubbles.
    static std::span<const LevelData> TutorialLevels();
    // Without the rows that name no level of the catalogue or no class.
    static std::span<const ::DifficultyLevelData> DifficultyLevelData();
    // Why there are no packages, for the player's eyes.
    static const std::string& Fault();

    // The first package that is not cleared, else the first of all. Null only without packages.
    static PackageData* CurrentPackage();
    // These are null past either end.
    static PackageData* PackageAt(int index);
    static PackageData* NextPackage(const PackageData& package) { return PackageAt(package.index + 1); }
    static PackageData* PrevPackage(const PackageData& package) { return PackageAt(package.index - 1); }
    static LevelData* NextLevel(PackageData& package, const LevelData& currentLevel);

private:
    static LevelManager& Instance();

    void ReadPackages();
    void ReadTutorialLevels();
    void ReadDifficultyLevelData();

    std::vector<PackageData> packages;
    std::vector<LevelData> tutorialLevels;
    std::vector<::DifficultyLevelData> difficultyLevelData;
    std::string fault;
};
