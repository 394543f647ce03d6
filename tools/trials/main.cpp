/*
 * Turns the table of trials into subcommands, runs the one that was asked for and makes its answer
 * the exit code, 0 when the game stood it and 1 when not. A new trial needs only a new row.
 */
#include <CLI/CLI.hpp>
#include <thread>

#include "app/CommandLine.h"
#include "tools/trials/Trials.h"

namespace {

struct Trial {
    const char* name;
    const char* description;
    const char* unit;
    long fullCount;
    bool (*run)(const Trials::Options&);
};

constexpr Trial kTrials[] = {
    {"career", "Plays the levels in order from a fresh install, over weeks", "levels", 120, Trials::Career},
    {"monkey", "Plays at random over many installs", "frames", 10'000'000, Trials::MonkeyRun},
    {"kill", "Kills the game at random moments and starts it again", "kills", 1000, Trials::Kills},
    {"disk", "Plays on a full disk and in a read-only folder", "frames", 5000, Trials::BadDisks},
};

}  // namespace

int main(int argc, char** argv) {
    return CommandLine::Run("fizzwick-trials", [&] {
        // The number of hardware threads is 0 where it is unknown, and at least one job is needed.
        Trials::Options options{.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))};
        CLI::App app("Long runs that try to break Fizzwick", "fizzwick-trials");
        // Exactly one trial must be named. Subcommands take over the fallthrough when they are
        // added, so it is set before the loop. It lets --seed and --jobs stand after the trial's
        // name too.
        app.require_subcommand(1)->fallthrough();
        app.add_option("--seed", options.seed, "The first seed");
        app.add_option("--jobs", options.jobs, "How many monkeys or kills at a time")
            ->check(CLI::PositiveNumber);
        for (const Trial& trial : kTrials) {
            app.add_subcommand(trial.name, trial.description)
                ->add_option(trial.unit, options.count, std::to_string(trial.fullCount) + " unless given")
                ->check(CLI::PositiveNumber);
        }
        // Returns from the lambda with the parser's own exit code after a bad argument or --help.
        CLI11_PARSE(app, argc, argv);

        const Trial& trial =
            *std::ranges::find(kTrials, app.get_subcommands().front()->get_name(), &Trial::name);
        // All subcommands write to the same count. As they accept only positive numbers, 0 means
        // that none was given.
        if (options.count == 0) options.count = trial.fullCount;
        return trial.run(options) ? 0 : 1;
    });
}
