#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/levels/LevelData.h"
#include "editor/Project.h"

// The level file of one package, as the editor reads and rewrites it. Every change starts from a fresh read
// and replaces the file whole. What fails throws and leaves the file as it was. Indexes count from 0.
class PackageFile {
public:
    // The boards of the tutorials' demos, which the package list does not hold.
    static constexpr std::string_view kTutorialName = "tutorial";

    // `name` is the file's name without "_package.txt".
    PackageFile(const Project& project, std::string_view name);
    // One of the packages that the game reads, which are those of the level folder's package list (the first
    // in both data sets) and the tutorials' boards. A folder without a list is a scratch folder, and takes
    // any name. Throws, naming the packages there are, for another name. A listed package says in the log
    // when a change leaves it with other than twenty levels, which the game does not play.
    static PackageFile Open(const Project& project, std::string_view name);

    // Of the packages that Open takes, in the package list's order; in a scratch folder, or while the list
    // cannot be read, those that have a file, with "episode2" before "episode10".
    static std::vector<std::string> Names(const Project& project);
    // Of the game's package of that number, from 1. The first has two files; this is data set B's.
    static std::string EpisodeName(int number);
    // For a package of that many levels that the game plays, what it makes of them ("holds 19 levels, and the
    // game will not play it until it holds 20"); nothing for twenty.
    static std::optional<std::string> FindCountFault(std::size_t count);

    // Whether the game plays the package, so that it must hold twenty levels.
    bool IsPlayed() const { return isPlayed; }

    const std::string& Path() const { return path; }
    // A missing file is an empty package.
    std::vector<LevelData> GetLevels() const;
    LevelData GetLevel(int index) const;
    void CheckIndex(const std::vector<LevelData>& levels, int index) const;

    void Append(const LevelData& level) const;
    // An empty package takes the level whatever the index, here and in Update.
    void Insert(int index, const LevelData& level) const;
    void Update(int index, const LevelData& level) const;
    void ChangeLevel(int index1, int index2) const;
    void CopyLevel(const PackageFile& from, int fromLevelIndex, int toLevelIndex) const;
    void DeleteLevel(int index) const;

private:
    void Write(std::vector<LevelData> levels) const;

    std::shared_ptr<Files> files;
    std::string name;
    std::string path;
    bool isPlayed = false;
};
