/*
 * Finds the level files of a folder and changes them one whole file at a time. Open and Names both
 * rest on ListedNames, which turns the package list into file names. A change reads the file
 * through GetLevels, alters the levels in memory and hands them to Write, with CheckIndex refusing
 * a bad index before anything is written. No levels are kept between calls, so two objects on one
 * file see each other's changes, but an index held by a caller can go stale.
 */
#include "editor/levels/PackageFile.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <filesystem>

#include "data/levels/PackageData.h"
#include "data/levels/RecordFile.h"
#include "engine/core/Log.h"
#include "engine/util/Text.h"

namespace {

constexpr std::string_view kEnding = "_package.txt";
constexpr std::string_view kListEnding = "_package";
constexpr const char* kDataSets[] = {"A", "B"};

// The name without its closing number, and then that number by its length and its digits.
auto NaturalOrder(std::string_view name) {
    // For a name made up of digits, find_last_not_of gives npos, and adding 1 wraps it to 0, an
    // empty stem. "episode2" and "episode10" share a stem, so the shorter comes first; compared as
    // plain text, "episode10" would.
    const std::size_t stem = name.find_last_not_of("0123456789") + 1;
    return std::tuple(name.substr(0, stem), name.size(), name);
}

// `num` is the place in the file, from 0. It is set on reading as well as on writing, so GetLevels
// does not depend on the numbers stored in the file.
void Renumber(std::vector<LevelData>& levels) {
    for (int i = 0; i < std::ssize(levels); ++i) levels[i].num = i;
}

std::string ListPath(const Project& project) {
    return project.levelFolder + "/Packages/packages.txt";
}

// Nothing without a list. A level file whose name the editor cannot give is left out.
std::optional<std::vector<std::string>> ListedNames(const Project& project) {
    const std::string path = ListPath(project);
    if (!project.files->Exists(path)) return std::nullopt;
    std::vector<std::string> names;
    const std::vector<PackageData> packages = ReadRecords<PackageData>(*project.files, path);
    // The place in the list decides, not the number in the name: "episode1_package" in first place
    // gives "Aepisode1" and "Bepisode1", but further down it would give "episode1".
    for (std::size_t index = 0; index < packages.size(); ++index) {
        const std::string& levels = packages[index].levels;
        if (!levels.ends_with(kListEnding)) continue;
        const std::string stem = levels.substr(0, levels.size() - kListEnding.size());
        if (index > 0) {
            names.push_back(stem);
        } else {
            for (const char* dataSet : kDataSets) names.push_back(dataSet + stem);
        }
    }
    return names;
}

// The number that ends a name, if any.
std::optional<int> ClosingNumber(std::string_view name) {
    return Text::ToNumber<int>(name.substr(name.find_last_not_of("0123456789") + 1));
}

// The stems must match too, so "Bepisode1" and "episode2" do not join into a run.
bool FollowsOn(std::string_view name, std::string_view next) {
    const auto number = ClosingNumber(name);
    const auto nextNumber = ClosingNumber(next);
    return number && nextNumber && *nextNumber == *number + 1 &&
           std::get<0>(NaturalOrder(name)) == std::get<0>(NaturalOrder(next));
}

// "Aepisode1, Bepisode1, episode2 to episode100": a run of numbers is named by its ends.
std::string Summary(const std::vector<std::string>& names) {
    std::vector<std::string> parts;
    for (std::size_t first = 0; first < names.size();) {
        std::size_t last = first;
        while (last + 1 < names.size() && FollowsOn(names[last], names[last + 1])) ++last;
        // Only a run of three or more is shortened; two names are written out.
        if (last >= first + 2) {
            parts.push_back(names[first] + " to " + names[last]);
        } else {
            parts.insert(parts.end(), names.begin() + first, names.begin() + last + 1);
        }
        first = last + 1;
    }
    return parts.empty() ? "no package" : fmt::format("{}", fmt::join(parts, ", "));
}

}  // namespace

PackageFile::PackageFile(const Project& project, std::string_view name)
    : files(project.files),
      name(name),
      path(fmt::format("{}/Packages/{}{}", project.levelFolder, name, kEnding)) {
    RequirePlainName("package name", name);
}

PackageFile PackageFile::Open(const Project& project, std::string_view name) {
    PackageFile file(project, name);
    // The list is read before the name is compared with anything in it, so a malformed list throws
    // here even for the tutorials' name.
    const std::optional<std::vector<std::string>> listed = ListedNames(project);
    if (!listed || name == kTutorialName) return file;
    if (std::ranges::count(*listed, name) == 0)
        throw EditorError(fmt::format("there is no package \"{}\": {} lists {}, and there is also {}", name,
                                      ListPath(project), Summary(*listed), kTutorialName));
    file.isPlayed = true;
    return file;
}

std::vector<std::string> PackageFile::Names(const Project& project) {
    try {
        if (std::optional<std::vector<std::string>> names = ListedNames(project)) {
            names->emplace_back(kTutorialName);
            return std::move(*names);
        }
    } catch (const FileError&) {
        // Open says what is wrong with the list; until it is mended, the files are all there is to show.
    }
    std::vector<std::string> names;
    std::error_code noFolder;
    // Given an error code, the iterator makes an empty range of a missing folder instead of
    // throwing.
    for (const auto& entry :
         std::filesystem::directory_iterator(project.levelFolder + "/Packages", noFolder)) {
        const std::string file = entry.path().filename();
        if (file.ends_with(kEnding)) names.push_back(file.substr(0, file.size() - kEnding.size()));
    }
    // A directory is listed in no set order.
    std::ranges::sort(names, {}, NaturalOrder);
    return names;
}

std::string PackageFile::EpisodeName(int number) {
    return fmt::format("{}episode{}", number == 1 ? "B" : "", number);
}

std::optional<std::string> PackageFile::FindCountFault(std::size_t count) {
    if (count == PackageData::kLevelCount) return std::nullopt;
    return fmt::format("holds {} level{}, and the game will not play it until it holds {}", count,
                       count == 1 ? "" : "s", PackageData::kLevelCount);
}

std::vector<LevelData> PackageFile::GetLevels() const {
    // Lets the first change create the file. A malformed file still throws from ReadRecords, so no
    // change can take it for an empty package and overwrite it.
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
    // The place just past the last level is allowed: with 19 levels, index 19 appends and index 20
    // throws.
    if (levels.empty() || index == std::ssize(levels)) return Append(level);
    CheckIndex(levels, index);
    levels.insert(levels.begin() + index, level);
    Write(std::move(levels));
}

// The game numbers levels by their place, but a designer reads the file's numbers in every change.
void PackageFile::Update(int index, const LevelData& level) const {
    std::vector<LevelData> levels = GetLevels();
    if (levels.empty()) return Append(level);
    CheckIndex(levels, index);
    // Kept aside because the assignment replaces the whole record, and Write renews `num` but not
    // this number.
    const int levelNumber = levels[index].levelNumber;
    levels[index] = level;
    levels[index].levelNumber = levelNumber;
    Write(std::move(levels));
}

void PackageFile::ChangeLevel(int index1, int index2) const {
    std::vector<LevelData> levels = GetLevels();
    CheckIndex(levels, index1);
    CheckIndex(levels, index2);
    // The levels trade places whole, taking their levelNumber with them, whereas Update leaves
    // that number in its place.
    std::swap(levels[index1], levels[index2]);
    Write(std::move(levels));
}

void PackageFile::CopyLevel(const PackageFile& from, int fromLevelIndex, int toLevelIndex) const {
    // Update would add the level to an empty package whatever the index, so the target is checked
    // first and has to exist. The source is read before the write, so both may be the same file.
    CheckIndex(GetLevels(), toLevelIndex);
    Update(toLevelIndex, from.GetLevel(fromLevelIndex));
}

void PackageFile::DeleteLevel(int index) const {
    std::vector<LevelData> levels = GetLevels();
    CheckIndex(levels, index);
    levels.erase(levels.begin() + index);
    Write(std::move(levels));
}

// Moving a level takes two steps, and the package between them is short or long.
void PackageFile::Write(std::vector<LevelData> levels) const {
    Renumber(levels);
    // Counted before the levels are moved into ToJson, after which their size could not be relied
    // on. The warning waits until the file is replaced, so it is given only for a change that was
    // made.
    const std::optional<std::string> countFault = FindCountFault(levels.size());
    files->Replace(path, Brindle::JsonHelper::ToJson(std::move(levels), false));
    if (isPlayed && countFault) Log::Warning("The package {} now {}", name, *countFault);
}
