/*
 * Writes a small level catalogue into a temporary folder: the packages, their index and a
 * difficulty table. The constructor builds the levels in memory, fills each from its TestBoard and
 * then saves them, so the files are there once it returns.
 */
#include "tests/e2e/support/TestLevels.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

#include "data/levels/DifficultyLevelData.h"
#include "data/levels/PackageData.h"
#include "framework/json/JsonHelper.h"
#include "platform/system/Folders.h"
#include "tests/puzzle/support/BoardText.h"

namespace {

constexpr int kDifficultyClasses = 5;

template <class Record>
void Write(const std::string& path, std::vector<Record> records) {
    std::ofstream(path + ".txt") << Brindle::JsonHelper::ToJson(std::move(records), false);
}

void Fill(LevelData& level, const TestBoard& board) {
    // The place within the package, from 0: at 20 levels to a package, level 21 gives 20 % 20 = 0.
    level.num = (level.levelNumber - 1) % PackageData::kLevelCount;
    level.bubbles = BoardText::Parse(board.text);
    level.boardCondition.moveCount = board.moves;
    level.boardCondition.color = board.colors;
    level.boardCondition.startColor = board.startColors;
    level.boardCondition.starScore = board.starScores;
}

}  // namespace

TestBoard TestBoard::Long(int moves) {
    std::string text = "R G B R G B R G B R G";
    // Rows of 11 and 10 by turns, seven in all with 74 bubbles, and no two alike side by side in a
    // row.
    for (int pair = 0; pair < 3; ++pair) text += " / B R G B R G B R G B / R G B R G B R G B R G";
    return {.text = text, .moves = moves, .colors = {0, 1, 2}};
}

TestLevels::TestLevels(int packageCount, const std::map<int, TestBoard>& boards) {
    const std::string packageFolder = Path() + "/Packages/";
    std::filesystem::create_directory(packageFolder);
    std::filesystem::create_symlink(Folders::Assets() + "/Data/Packages/tutorial_package.txt",
                                    packageFolder + "tutorial_package.txt");

    std::vector<PackageData> packages;
    std::vector<DifficultyLevelData> difficulties;
    for (int index = 0; index < packageCount; ++index) {
        const std::string name = fmt::format("package{}", index + 1);
        PackageData& package = packages.emplace_back(PackageData{name, name, name, index});
        package.InitLevelDatas();
        for (LevelData& level : package.Levels) {
            Fill(level, boards.contains(level.levelNumber) ? boards.at(level.levelNumber) : TestBoard());
            // Level 4 gets class 5, and level 5 starts again at 1.
            difficulties.push_back({level.levelNumber, level.levelNumber % kDifficultyClasses + 1});
        }
        if (index > 0) Write(packageFolder + name, package.Levels);
    }
    // The first package exists only as two variants, here Apackage1.txt and Bpackage1.txt, so the
    // loop above skips its plain name. At least one package is needed, since packages[0] is read.
    for (const char* dataSet : {"A", "B"})
        Write(packageFolder + dataSet + packages[0].levels, packages[0].Levels);
    Write(packageFolder + "packages", packages);
    Write(Path() + "/difficulty", difficulties);
}
