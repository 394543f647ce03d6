/*
 * Parses one of three commands and runs it over a range of levels: make draws levels and writes
 * them, check inspects and replays them, and sheet saves a picture of their boards. The commands
 * share a single Options, which the parser fills in by reference. Faults in the levels are printed
 * to standard error and give exit code 1, while errors that stop the work are thrown to
 * CommandLine::Run.
 */
#include "tools/levels/Program.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <CLI/CLI.hpp>

#include <filesystem>

#include "app/CommandLine.h"
#include "data/levels/LevelValidation.h"
#include "engine/storage/DiskFiles.h"
#include "platform/system/Folders.h"
#include "tools/levels/Maker.h"
#include "tools/levels/check/Inspection.h"
#include "tools/levels/check/Replay.h"
#include "tools/levels/output/ContactSheet.h"
#include "tools/levels/output/CurvePlot.h"
#include "tools/levels/plan/Progress.h"

namespace {

// The initial values are the defaults of the options, and an option that a command does not offer
// keeps its value here. `picture` is the file of the curve for check, where empty means none, and
// of the sheet, where it must be given.
struct Options {
    std::string levelFolder = Folders::Assets() + "/Data";
    std::string sourceFolder = Folders::BesideProgram("design") + "/levels";
    std::uint64_t seed = 1;
    int firstLevel = 1;
    int lastLevel = Progress::kLevels;
    int every = 1;
    int plays = 60;
    int columns = 10;
    int pixels = 1900;
    std::string picture;
};

// Takes the catalogue by value, as it is thinned out and its entries are moved to the caller.
// Steps are counted from the first level, so --from 10 with --every 5 keeps 10, 15, 20 and so on.
// An empty choice throws, so the callers have at least one entry to begin with.
std::vector<Catalogue::Entry> Select(Catalogue catalogue, const Options& options) {
    std::erase_if(catalogue.entries, [&](const Catalogue::Entry& entry) {
        const int number = entry.level.levelNumber;
        return number < options.firstLevel || number > options.lastLevel ||
               (number - options.firstLevel) % options.every != 0;
    });
    if (catalogue.entries.empty())
        throw std::runtime_error(
            fmt::format("there is no level from {} to {}", options.firstLevel, options.lastLevel));
    return std::move(catalogue.entries);
}

// A mistyped folder would otherwise show as its first missing file.
Catalogue ReadCatalogue(Files& files, const Options& options) {
    if (!std::filesystem::is_directory(options.levelFolder))
        throw std::runtime_error("there is no level folder " + options.levelFolder);
    return Catalogue::Read(files, options.levelFolder);
}

// True when there was nothing to report.
bool Report(const std::vector<std::string>& faults) {
    for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
    return faults.empty();
}

bool Make(Files& files, const Options& options) {
    // Only a part needs the present files, for the levels around it. A full run starts from
    // nothing, so it also works where the level folder cannot be read.
    const bool isWhole = options.firstLevel == 1 && options.lastLevel == Progress::kLevels;
    Catalogue catalogue = isWhole ? Catalogue{} : ReadCatalogue(files, options);
    // The table is written anew, and the classes of the rows left out would be lost without a word.
    if (!catalogue.tableFaults.empty())
        throw std::runtime_error(fmt::format("{}", fmt::join(catalogue.tableFaults, "; ")));
    MakeLevels(files, {options.sourceFolder, options.seed, options.firstLevel, options.lastLevel}, catalogue);
    // Written before the inspection, so the files are there to look at even when faults are
    // reported.
    catalogue.Write(files, options.levelFolder);
    return Report(Inspect(catalogue));
}

// A new level is measured in the place that it is meant for, also while the levels around it have faults.
bool Check(Files& files, const Options& options) {
    const Catalogue catalogue = ReadCatalogue(files, options);
    const bool isSound = Report(Inspect(catalogue));

    std::vector<Catalogue::Entry> entries = Select(catalogue, options);
    // Has to come before Replay, as entries and tallies are matched by index from then on.
    std::erase_if(entries, [](const Catalogue::Entry& entry) {
        const auto fault = FindLevelFault(entry.level);
        if (fault) fmt::print(stderr, "level {} cannot be played, so it is not replayed\n", entry.Name());
        return fault.has_value();
    });
    const std::vector<Tally> tallies = Replay(entries, options.plays, options.seed);
    fmt::print("{}", Summarize(entries, tallies));
    if (!options.picture.empty()) files.Replace(options.picture, PlotCurve(entries, tallies));

    std::vector<std::string> faults;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (tallies[index].unbeatenLevels > 0)
            faults.push_back(fmt::format("level {} was never won", entries[index].Name()));
        if (tallies[index].winsByStars[0] > 0)
            faults.push_back(fmt::format("level {} was won without a star", entries[index].Name()));
    }
    // Report stands first so that its lines are printed even when the inspection has already
    // failed.
    return Report(faults) && isSound;
}

// The parser keeps references into `options`, which must outlive the parse. The numbers are
// checked one by one here, and their order only after parsing.
CLI::App& AddCommand(CLI::App& app, const char* name, const char* purpose, Options& options) {
    CLI::App& command = *app.add_subcommand(name, purpose);
    const CLI::Range levelNumbers(1, Progress::kLevels);
    command.add_option("--levels", options.levelFolder, "In place of the shipped levels")->type_name("DIR");
    command.add_option("--from", options.firstLevel, "The first level")->check(levelNumbers);
    command.add_option("--to", options.lastLevel, "The last level")->check(levelNumbers);
    return command;
}

}  // namespace

int LevelsProgram::Run(int argc, const char* const* argv) {
    return CommandLine::Run("fizzwick-levels", [&] {
        Options options;
        CLI::App app("Makes, checks and shows the levels of Fizzwick", "fizzwick-levels");
        // Exactly one command must be given, which lets the code after the parse take sheet for
        // granted when it is neither of the others.
        app.require_subcommand(1);

        CLI::App& make = AddCommand(app, "make", "Draws and tunes levels, and writes their files", options);
        make.add_option("--sources", options.sourceFolder, "Where motifs.txt and opening.txt lie")
            ->type_name("DIR");
        CLI::App& check = AddCommand(app, "check", "Inspects the files and replays the levels", options);
        check.add_option("--plays", options.plays, "For each level")
            ->check(CLI::PositiveNumber)
            ->capture_default_str();
        check.add_option("--plot", options.picture, "Saves the difficulty curve")->type_name("FILE.svg");
        CLI::App& sheet = AddCommand(app, "sheet", "Saves a contact sheet of starting boards", options);
        sheet.add_option("FILE", options.picture, "A .png or .jpg file")->required();
        sheet.add_option("--columns", options.columns)->check(CLI::PositiveNumber)->capture_default_str();
        sheet.add_option("--pixels", options.pixels, "Along the longer side")
            ->check(CLI::Range(100, 8000))
            ->capture_default_str();
        for (CLI::App* command : {&make, &check})
            command->add_option("--seed", options.seed, "The same seed gives the same result");
        for (CLI::App* command : {&check, &sheet})
            command->add_option("--every", options.every, "Takes one level in so many")
                ->check(CLI::PositiveNumber);
        CLI11_PARSE(app, argc, argv);
        // Compares the final values, defaults included, so --from alone runs to the last level and
        // --to alone starts at level 1.
        if (options.firstLevel > options.lastLevel) throw std::runtime_error("--from lies beyond --to");

        DiskFiles files;
        // An App converts to true when its command was the one given.
        if (make) return Make(files, options) ? 0 : 1;
        if (check) return Check(files, options) ? 0 : 1;
        SaveContactSheet(Select(ReadCatalogue(files, options), options), options.columns, options.pixels,
                         options.picture);
        return 0;
    });
}
