/*
 * Builds an outline with one entry for each level of the catalogue, then makes the wanted entries
 * in parallel and repeats those whose boards have a twin. An entry keeps the same index in the
 * outline and in the catalogue, and that index also goes into its seed. The result therefore does
 * not depend on the order in which threads finish.
 */
#include "tools/levels/Maker.h"

#include <algorithm>

#include "engine/services/Files.h"
#include "tools/levels/Jobs.h"
#include "tools/levels/Seeds.h"
#include "tools/levels/boards/MotifBook.h"
#include "tools/levels/boards/Opening.h"
#include "tools/levels/plan/Progress.h"
#include "tools/levels/play/Tuner.h"

namespace {

std::string ReadSource(Files& files, const std::string& path) {
    std::optional<std::string> text = files.Read(path);
    if (!text) throw FileError(path + " is missing");
    return std::move(*text);
}

// Every entry of a catalogue; only those of the opening have their boards.
std::vector<Catalogue::Entry> Outline(Files& files, const std::string& openingPath) {
    const std::string text = ReadSource(files, openingPath);
    std::vector<Catalogue::Entry> entries;
    for (const char* dataSet : Catalogue::kDataSets) {
        for (LevelData& level : ReadOpening(text, openingPath, dataSet))
            entries.push_back({std::move(level), dataSet});
    }
    // These entries carry only a number, and the missing board is what later sends them to
    // MakeLevel instead of TuneOpening.
    for (int number = Progress::kOpeningLevels + 1; number <= Progress::kLevels; ++number)
        entries.push_back({{.levelNumber = number}});
    return entries;
}

}  // namespace

void MakeLevels(Files& files, const MakeOptions& options, Catalogue& catalogue) {
    const std::string motifPath = options.sourceFolder + "/motifs.txt";
    const MotifBook book(ReadSource(files, motifPath), motifPath);
    const std::vector<Catalogue::Entry> outline = Outline(files, options.sourceFolder + "/opening.txt");
    // Done before the jobs start, as they write to their own elements at the same time and the
    // vector must not move under them.
    catalogue.entries.resize(outline.size());

    // Holds indices and not level numbers, since the opening is read once for each data set and a
    // number may come up more than once.
    std::vector<int> jobs;
    for (int index = 0; index < std::ssize(outline); ++index) {
        const int number = outline[index].level.levelNumber;
        if (number >= options.firstLevel && number <= options.lastLevel) jobs.push_back(index);
    }
    // A board that turns out to be another's twin is drawn again in the next round.
    for (std::uint64_t round = 0; !jobs.empty(); ++round) {
        RunJobs("Making", static_cast<int>(jobs.size()), [&](int job) {
            const int index = jobs[job];
            const Catalogue::Entry& wanted = outline[index];
            // Each round has its own span of numbers: with 1000 entries, index 5 draws from 5 at
            // first and from 1005 in the next round, so a repeated level gets a new seed.
            Tuner tuner(SeedFor(SeedUse::Tuning, options.seed, round * outline.size() + index));
            catalogue.entries[index] = wanted.level.HasBoard()
                                           ? tuner.TuneOpening(wanted)
                                           : tuner.MakeLevel(book, wanted.level.levelNumber);
        });
        // Twins are sought only after RunJobs has returned, when no entry is being written. An
        // entry whose board was given leaves after the first round, twin or not, or the loop might
        // not end.
        std::erase_if(jobs,
                      [&](int index) { return outline[index].level.HasBoard() || !catalogue.TwinOf(index); });
    }
}
