/*
 * Runs the level program in this process, as if from a command line, and checks its exit code, its
 * output and what it leaves on disk. One test damages a copy of the shipped catalogue, writes it
 * to a temporary folder and expects the faults to be named while the playable levels are still
 * replayed. The other gives the program folders that it has to refuse, and compares snapshots to
 * show that nothing was written.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <regex>

#include "data/levels/PackageData.h"
#include "engine/storage/DiskFiles.h"
#include "framework/json/JsonHelper.h"
#include "platform/system/Folders.h"
#include "tests/editor/support/DesignFolder.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/levels/Program.h"
#include "tools/levels/output/Catalogue.h"

namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

struct Outcome {
    int exitCode;
    std::string out, errors;
};

// Calls the program's entry point directly and collects both streams. The pointers in argv point
// into the strings of words, so the program name has to be inserted before they are taken and
// words must stay unchanged until Run returns.
Outcome RunLevels(std::vector<std::string> words) {
    words.insert(words.begin(), "fizzwick-levels");
    std::vector<const char*> argv;
    for (const std::string& word : words) argv.push_back(word.c_str());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int exitCode = LevelsProgram::Run(static_cast<int>(argv.size()), argv.data());
    std::string out = testing::internal::GetCapturedStdout();
    return {exitCode, std::move(out), testing::internal::GetCapturedStderr()};
}

// Returns a reference into the catalogue, so that a change made through it is written out later.
// The name must exist, because the result of the search is dereferenced without a check.
LevelData& Find(Catalogue& catalogue, std::string_view name) {
    return std::ranges::find(catalogue.entries, name, &Catalogue::Entry::Name)->level;
}

// A designer tries a new level in its place while the catalogue around it is not yet right.
TEST(CheckCommand, ReplaysTheLevelsAskedForWhateverTheInspectionFinds) {
    const struct {
        const char* title;
        void (*change)(Catalogue&);
        const char *from, *to;
        // Each of these must appear in the error output. An empty list means that the command has
        // to succeed.
        std::vector<std::string> faults;
        // How many levels of the range can be played. From 22 to 23 it is 1 when level 23 has -5
        // moves.
        int replayed;
        // Written over the row of level 22 in the difficulty table, when there is one.
        const char* tableRow = nullptr;
    } cases[] = {
        {"as shipped", [](Catalogue&) {}, "21", "22", {}, 2},
        {"a spike too early",
         [](Catalogue& c) { Find(c, "21").bubbles[0].t = BubbleType::Spike; },
         "21",
         "22",
         {"Spike comes early, in level 21"},
         2},
        {"a class that the table should not have",
         [](Catalogue& c) {
             // The class belongs to the entry and not to its level, so Find cannot reach it.
             std::ranges::find(c.entries, "22", &Catalogue::Entry::Name)->difficultyClass = 9;
         },
         "21",
         "22",
         {"level 22: it has class 9"},
         2},
        {"a level that cannot be played",
         [](Catalogue& c) { Find(c, "23").boardCondition.moveCount = -5; },
         "22",
         "23",
         {"level 23: it has -5 moves", "level 23 cannot be played"},
         1},
        {"a row of the difficulty table of the wrong type, typed by hand",
         [](Catalogue&) {},
         "21",
         "22",
         {"difficulty.txt: the row at position 21 is refused: lv is not a 32-bit integer",
          "level 22: it has class 0"},
         2,
         R"("lv": "22x",)"},
    };
    DiskFiles files;
    const TemporaryFolder folder;
    for (const auto& [title, change, from, to, faults, replayed, tableRow] : cases) {
        SCOPED_TRACE(title);
        // Read again for every case, so that the damage of one case does not carry over into the
        // next.
        Catalogue catalogue = Catalogue::Read(files, Folders::Assets() + "/Data");
        change(catalogue);
        catalogue.Write(files, folder.Path());
        const std::string table = folder.Path() + "/difficulty.txt";
        // This has to follow Write, which puts the table there. The comma in the pattern keeps it
        // from matching levels such as 220, and the comma in the replacement keeps the row well
        // formed, so that only the type of its value is wrong.
        if (tableRow)
            files.Replace(table,
                          std::regex_replace(*files.Read(table), std::regex(R"("lv": 22,)"), tableRow));
        const Outcome outcome =
            RunLevels({"check", "--levels", folder.Path(), "--plays", "3", "--from", from, "--to", to});
        EXPECT_EQ(outcome.exitCode, faults.empty() ? 0 : 1);
        // The summary line holds the levels and then the plays, padded with spaces. Two levels at
        // three plays each must give 2 and 6.
        EXPECT_THAT(outcome.out, ContainsRegex(fmt::format("\nall +{} +{} ", replayed, 3 * replayed)));
        for (const std::string& fault : faults) EXPECT_THAT(outcome.errors, HasSubstr(fault));
        // Every fault listed above for a level contains the word "level", so its absence shows
        // that no such fault was reported.
        if (faults.empty()) {
            EXPECT_THAT(outcome.errors, Not(HasSubstr("level")));
        }
        if (tableRow) {
            // Making a level again writes the whole table anew, which would drop the row without a word.
            const std::optional<std::string> before = files.Read(table);
            const Outcome made = RunLevels({"make", "--levels", folder.Path(), "--from", "22", "--to", "22"});
            EXPECT_EQ(made.exitCode, 1);
            EXPECT_THAT(made.errors, HasSubstr(faults.front()));
            // Comparing inside EXPECT_TRUE keeps two whole tables out of the failure message.
            EXPECT_TRUE(files.Read(table) == before) << "the table was written anew";
        }
    }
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
    // One package now holds 20 + 1 = 21 levels and the other 20 - 1 = 19. The total is still
    // right, so only a count for each file can find the mistake.
    more.push_back(levels.back());
    design.WritePackage("Bepisode1", more);
    design.WritePackage("episode2", {levels.begin() + 1, levels.end()});

    const std::string folder = design.project.levelFolder;
    const std::string packageFolder = folder + "/Packages/";
    const struct {
        std::vector<std::string> words;
        std::string message;
    } cases[] = {
        {{"check", "--levels", folder + "/nowhere"}, "there is no level folder " + folder + "/nowhere"},
        {{"check", "--levels", folder},
         fmt::format(
             "{0}Bepisode1_package.txt holds 21 levels, {0}episode2_package.txt holds 19 levels, and a "
             "package holds 20",
             packageFolder)},
        {{"sheet", folder + "/sheet.png", "--levels", folder}, "episode2_package.txt holds 19 levels"},
    };
    const auto before = design.Snapshot();
    for (const auto& [words, message] : cases) {
        SCOPED_TRACE(words[0]);
        const Outcome outcome = RunLevels(words);
        EXPECT_EQ(outcome.exitCode, 1) << outcome.errors;
        EXPECT_THAT(outcome.errors, HasSubstr(message));
        // The snapshot was taken once, before the first command, so a file written by any of them
        // makes this fail.
        EXPECT_EQ(design.Snapshot(), before);
    }
}

}  // namespace
