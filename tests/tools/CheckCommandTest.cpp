#include <gmock/gmock.h>

#include <fmt/core.h>

#include <cstdio>
#include <memory>

#include "data/levels/PackageData.h"
#include "framework/json/JsonHelper.h"
#include "platform/system/Folders.h"
#include "tests/editor/support/DesignFolder.h"

namespace {

using testing::HasSubstr;

// What `fizzwick-levels` says, and its exit code.
std::pair<std::string, int> RunLevels(const std::string& arguments) {
    const std::string command =
        fmt::format("{} {} 2>&1", Folders::BesideProgram("fizzwick-levels"), arguments);
    std::unique_ptr<FILE, decltype(&pclose)> program(popen(command.c_str(), "r"), pclose);
    std::string said;
    for (int letter; (letter = std::fgetc(program.get())) != EOF;) said += static_cast<char>(letter);
    const int status = pclose(program.release());
    return {said, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

TEST(CheckCommand, NamesTheFolderOrTheFilesThatTheGameCannotPlay) {
    DesignFolder design;
    const std::vector<PackageData> packages = {
        {.levels = "episode1_package"}, {.levels = "episode2_package"}, {.levels = "episode3_package"}};
    design.Write("Levels/Packages/packages.txt", Brindle::JsonHelper::ToJson(packages, false));
    design.Write("Levels/difficulty.txt", R"({"array":[]})");
    const std::vector<LevelData> levels(PackageData::kLevelCount, LevelWithMoves(20));
    for (const char* name : {"Aepisode1", "Bepisode1", "episode2", "episode3"})
        design.WritePackage(name, levels);
    // A level moved from the second package to the first, in the first of two steps.
    std::vector<LevelData> more = levels;
    more.push_back(levels.back());
    design.WritePackage("Bepisode1", more);
    design.WritePackage("episode2", {levels.begin() + 1, levels.end()});

    const std::string folder = design.project.levelFolder;
    const std::string packageFolder = folder + "/Packages/";
    const struct {
        std::string arguments;
        std::string message;
    } cases[] = {
        {"check --levels " + folder + "/nowhere", "there is no level folder " + folder + "/nowhere"},
        {"check --levels " + folder,
         fmt::format(
             "{0}Bepisode1_package.txt holds 21 levels, {0}episode2_package.txt holds 19 levels, and a "
             "package holds 20",
             packageFolder)},
        {fmt::format("sheet {}/sheet.png --levels {}", folder, folder),
         "episode2_package.txt holds 19 levels"},
    };
    const auto before = design.Snapshot();
    for (const auto& [arguments, message] : cases) {
        const auto [said, code] = RunLevels(arguments);
        EXPECT_EQ(code, 1) << said;
        EXPECT_THAT(said, HasSubstr(message));
        EXPECT_EQ(design.Snapshot(), before) << arguments;
    }
}

}  // namespace
