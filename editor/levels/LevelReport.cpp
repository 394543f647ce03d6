/*
 * Counts a level's bubbles by kind and writes the counts for the levels of the listed packages as
 * one CSV table. MakeLevelInfo makes a row for each level, and the row's tail comes from
 * GetBubbleInfo, which words what Census counted. The columns line up only because the header, the
 * usual kinds and the tallies keep one order.
 */
#include "editor/levels/LevelReport.h"

#include <algorithm>

#include "board/kinds/BubbleColor.h"
#include "data/levels/PackageData.h"
#include "data/levels/RecordFile.h"
#include "editor/levels/PackageFile.h"

namespace {

using enum BubbleType;

constexpr const char* kHeader =
    "Episode Num,Level Num,move,color,bubble,bubble "
    "row,기본버블,Metal,White,Spike,Shining,Chain,Stone,Duo,Ice,"
    "Lock,Sun,Shuriken,Waterballoon,Plus,Minus,Paint,Cloud,기타버블\n";
// Census starts its tallies from this list, so a kind added here needs its column in kHeader at
// the same place.
constexpr BubbleType kUsualKinds[] = {Normal,       Metal, White, Spike, Shining, Chain,
                                      Stone,        Duo,   Ice,   Lock,  Sun,     ShurikenEnable,
                                      Waterballoon, Plus,  Minus, Paint, Cloud};
// Counts past this many are written with their kind's name.
constexpr std::size_t kUnnamedCounts = 20;
constexpr int kLeastPlainBubblesForHunt = 10;

struct Tally {
    BubbleType kind;
    int count = 0;
};

// Folds variants into the kind that has a column. A normal bubble of a duo colour counts as Duo,
// but one of random colour stays Normal.
BubbleType CountedAs(const BubbleData& entry) {
    switch (entry.t) {
        case Normal: return ColorCode::IsDuo(entry.c) && entry.c != ColorCode::kRandom ? Duo : Normal;
        case Unlock: return Lock;
        case ShurikenDisable: return ShurikenEnable;
        default: return entry.t;
    }
}

std::vector<Tally> Census(const LevelData& level, LogSink& log) {
    std::vector<Tally> tallies;
    for (const BubbleType kind : kUsualKinds) tallies.push_back({kind});
    for (const BubbleData& entry : level.bubbles) {
        const BubbleType kind = CountedAs(entry);
        auto tally = std::ranges::find(tallies, kind, &Tally::kind);
        // Later bubbles of the kind find the new tally, so the warning comes once for each such
        // kind in a level. The iterator is taken from insert because growing the vector may
        // invalidate the old one.
        if (tally == tallies.end()) {
            log.Write(LogLevel::Warning, fmt::format("{}{}", kNoColumnWarning, BubbleTypeName(kind)));
            tally = tallies.insert(tally, {kind});
        }
        ++tally->count;
    }
    return tallies;
}

}  // namespace

std::string GetBubbleInfo(const LevelData& level, LogSink& log) {
    const std::vector<Tally> tallies = Census(level, log);
    std::string text;
    for (std::size_t i = 0; i < tallies.size(); ++i) {
        const auto [kind, count] = tallies[i];
        if (i > 0) text += ',';
        text +=
            i < kUnnamedCounts ? std::to_string(count) : fmt::format("{}:{}/", BubbleTypeName(kind), count);
    }
    return text;
}

void MakeLevelInfo(const ToolRun& run) {
    Files& files = *run.project.files;
    const int packageCount =
        std::ssize(ReadRecords<PackageData>(files, run.project.levelFolder + "/Packages/packages.txt"));
    // Built in memory and written at the end, so a package that cannot be read throws before the
    // last report is touched.
    std::string report = kHeader;
    for (int package = 1; package <= packageCount; ++package) {
        // For package 1 this is data set B's file; data set A's does not enter the report.
        const PackageFile file(run.project, PackageFile::EpisodeName(package));
        const std::vector<LevelData> levels = ReadRecords<LevelData>(files, file.Path());
        // Numbered as the game numbers them, by their place, so that a package short or long of its twenty
        // leaves the numbers of the others true.
        if (const auto countFault = PackageFile::FindCountFault(levels.size()))
            run.log.Write(LogLevel::Warning, fmt::format("{}: it {}", file.Path(), *countFault));
        // With twenty levels to a package, index 4 of package 3 is level 2 * 20 + 4 + 1 = 45.
        for (int i = 0; i < std::ssize(levels); ++i) {
            const LevelData& level = levels[i];
            const long lines = level.HasBoard() ? level.bubbles.back().y + 1L : 0;
            report += fmt::format("{},{},{},{},{},{},{}\n", package,
                                  (package - 1) * PackageData::kLevelCount + i + 1,
                                  level.boardCondition.moveCount, level.boardCondition.color.size(),
                                  level.bubbles.size(), lines, GetBubbleInfo(level, run.log));
        }
        run.onProgress(static_cast<float>(package) / static_cast<float>(packageCount));
    }
    const std::string path = run.project.PathOf("LevelInfo/LevelInfo.csv");
    files.Replace(path, report);
    run.Say("outPath : " + path);
}

// Goes by the type alone, so a normal bubble of a duo colour counts here, though the report puts
// it under Duo. Nine are too few and ten are enough.
bool IsValidForTreasureHunt(const LevelData& level) {
    return std::ranges::count(level.bubbles, Normal, &BubbleData::t) >= kLeastPlainBubblesForHunt;
}
