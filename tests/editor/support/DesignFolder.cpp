/*
 * Sets up, reads back and records an editor project kept in a temporary folder, going through the
 * project's own files object. Packages travel as JSON lists of levels under Levels/Packages, so
 * what a test writes can be read by a tool and compared afterwards.
 */
#include "tests/editor/support/DesignFolder.h"

#include <filesystem>

#include "framework/json/JsonHelper.h"

namespace {

std::string PackagePath(const std::string& name) {
    return "Levels/Packages/" + name + "_package.txt";
}

}  // namespace

void DesignFolder::Write(const std::string& path, const std::string& text) const {
    project.files->Replace(project.PathOf(path), text);
}

std::string DesignFolder::Read(const std::string& path) const {
    return project.files->Read(project.PathOf(path)).value_or("");
}

void DesignFolder::WritePackage(const std::string& name, std::vector<LevelData> levels) const {
    // Overwrites whatever num the caller set: the third level gets 2.
    for (int i = 0; i < std::ssize(levels); ++i) levels[i].num = i;
    Write(PackagePath(name), Brindle::JsonHelper::ToJson(levels, false));
}

std::vector<LevelData> DesignFolder::ReadPackage(const std::string& name) const {
    return Brindle::JsonHelper::FromJson<LevelData>(Read(PackagePath(name))).value();
}

std::map<std::string, std::string> DesignFolder::Snapshot() const {
    std::map<std::string, std::string> texts;
    // Starts at the project folder, not at Levels, so files written elsewhere in the project show
    // up too.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(project.folder))
        if (entry.is_regular_file()) texts[entry.path()] = project.files->Read(entry.path()).value();
    return texts;
}

LevelData LevelWithMoves(int moves) {
    return {.bubbles = {{0, 0, 0}},
            .boardCondition = {.color = {0}, .starScore = {1, 2, 3}, .moveCount = moves}};
}
