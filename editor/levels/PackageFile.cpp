#include "editor/levels/PackageFile.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "data/levels/RecordFile.h"

namespace {

constexpr std::string_view kEnding = "_package.txt";

// The name without its closing number, and then that number by its length and its digits.
auto NaturalOrder(std::string_view name) {
    const std::size_t stem = name.find_last_not_of("0123456789") + 1;
    return std::tuple(name.substr(0, stem), name.size(), name);
}

void Renumber(std::vector<LevelData>& levels) {
    for (int i = 0; i < std::ssize(levels); ++i) levels[i].num = i;
}

}  // namespace

PackageFile::PackageFile(const Project& project, std::string_view name)
    : files(project.files), path(fmt::format("{}/Packages/{}{}", project.levelFolder, name, kEnding)) {
    RequirePlainName("package name", name);
}

std::vector<std::string> PackageFile::Names(const Project& project) {
    std::vector<std::string> names;
    std::error_code noFolder;
    for (const auto& entry :
         std::filesystem::directory_iterator(project.levelFolder + "/Packages", noFolder)) {
        const std::string file = entry.path().filename();
        if (file.ends_with(kEnding)) names.push_back(file.substr(0, file.size() - kEnding.size()));
    }
    std::ranges::sort(names, {}, NaturalOrder);
    return names;
}

std::string PackageFile::EpisodeName(int number) {
    return fmt::format("{}episode{}", number == 1 ? "B" : "", number);
}

std::vector<LevelData> PackageFile::GetLevels() const {
    if (!files->Exists(path)) return {};
    std::vector<LevelData> levels = ReadRecords<LevelData>(*files, path);
    Renumber(levels);
    return levels;
}

LevelData PackageFile::GetLevel(int index) const {
    const std::vector<LevelData> levels = GetLevels();
    CheckIndex(levels, index);
    return levels[index];
}

void PackageFile::CheckIndex(const std::vector<LevelData>& levels, int index) const {
    if (index < 0 || index >= std::ssize(levels))
        throw EditorError(fmt::format("{}: there is no level {} (index {}) among its {}", path, index + 1L,
                                      index, levels.size()));
}

void PackageFile::Append(const LevelData& level) const {
    std::vector<LevelData> levels = GetLevels();
    levels.push_back(level);
    Write(std::move(levels));
}

void PackageFile::Insert(int index, const LevelData& level) const {
    std::vector<LevelData> levels = GetLevels();
    if (levels.empty() || index == std::ssize(levels)) return Append(level);
    CheckIndex(levels, index);
    levels.insert(levels.begin() + index, level);
    Write(std::move(levels));
}

void PackageFile::Update(int index, const LevelData& level) const {
    std::vector<LevelData> levels = GetLevels();
    if (levels.empty()) return Append(level);
    CheckIndex(levels, index);
    levels[index] = level;
    Write(std::move(levels));
}

void PackageFile::ChangeLevel(int index1, int index2) const {
    std::vector<LevelData> levels = GetLevels();
    CheckIndex(levels, index1);
    CheckIndex(levels, index2);
    std::swap(levels[index1], levels[index2]);
    Write(std::move(levels));
}

void PackageFile::CopyLevel(const PackageFile& from, int fromLevelIndex, int toLevelIndex) const {
    CheckIndex(GetLevels(), toLevelIndex);
    Update(toLevelIndex, from.GetLevel(fromLevelIndex));
}

void PackageFile::DeleteLevel(int index) const {
    std::vector<LevelData> levels = GetLevels();
    CheckIndex(levels, index);
    levels.erase(levels.begin() + index);
    Write(std::move(levels));
}

void PackageFile::Write(std::vector<LevelData> levels) const {
    Renumber(levels);
    files->Replace(path, Brindle::JsonHelper::ToJson(std::move(levels), false));
}
