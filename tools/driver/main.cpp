/*
 * Turns the command line into DriverOptions, then lets a Driver carry out the script from standard
 * input and answer on standard output. The options are bound by reference and filled in during
 * parsing, so the driver is built only after that. CommandLine::Run wraps it all and supplies the
 * exit code.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/CommandLine.h"
#include "tools/driver/Commands.h"
#include "tools/driver/Driver.h"

namespace {

// Adds an option whose text `parse` turns into `value`, or rejects by answering nothing.
template <class T, class Parse>
CLI::Option* AddParsed(CLI::App& app, const std::string& name, T& value, Parse parse,
                       const std::string& help) {
    // Holds `value` by reference until the parse, so the target must outlive it. A rejected text
    // leaves the target unchanged, and the error names the option, as in: --size cannot be "big".
    const auto store = [name, &value, parse](const std::string& text) {
        const std::optional<T> parsed = parse(text);
        if (!parsed) throw std::runtime_error(name + " cannot be \"" + text + "\"");
        value = *parsed;
    };
    return app.add_option_function<std::string>(name, store, help);
}

}  // namespace

int main(int argc, char** argv) {
    return CommandLine::Run("fizzwick-drive", [&] {
        DriverOptions options{.host = {.lowestLogged = LogLevel::Info}};
        HeadlessOptions& host = options.host;
        CLI::App app("Plays Fizzwick without a window, from a script", "fizzwick-drive");
        app.footer(CommandSummary());
        app.add_option("--data-dir", host.dataFolder, "Where progress is kept; a temporary folder otherwise")
            ->type_name("DIR");
        app.add_option("--levels", host.levelFolder, "In place of the shipped levels")->type_name("DIR");
        app.add_option("--seed", host.seed, "The same seed and script give the same game");
        AddParsed(app, "--now", host.now, DateTime::ParseIso, "The calendar at the start")
            ->type_name("2026-03-02T10:00");
        app.add_option("--country", host.country, "The locale's country")->type_name("US");
        AddParsed(app, "--size", host.screen.size, CommandLine::ParseSize, "The screen in pixels")
            ->type_name("WxH");
        app.add_option("--remote", options.remoteUrl, "The address of the remote values")->type_name("URL");
        AddParsed(app, "--ads", options.ads, ScriptedAds::ParseEnding,
                  "How every ad ends; none never loads one")
            ->type_name("complete|skip|fail|none");
        // The empty description keeps the range, with its largest int, out of the help text, while
        // negative numbers are still refused.
        const auto count = CLI::Range(0, std::numeric_limits<int>::max()).description("");
        app.add_option("--cleared", options.headStart.cleared,
                       "Start with levels 1 to N cleared, their boosters unlocked and consent given")
            ->type_name("N")
            ->check(count);
        app.add_option("--coins", options.headStart.coins, "Start with that balance")
            ->type_name("N")
            ->check(count);
        // The macro returns from the lambda after --help or a parse error, so no driver is started
        // then. The exceptions of AddParsed are not parse errors of CLI11 and pass on to
        // CommandLine::Run.
        CLI11_PARSE(app, argc, argv);

        Driver(options).Run(std::cin, std::cout);
        return 0;
    });
}
