/*
 * Parses the editor's options and then runs either one action or the window, all inside the shared
 * handler for exceptions.
 */
#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "app/editor/EditorProgram.h"
#include "editor/Actions.h"

int main(int argc, char** argv) {
    return CommandLine::Run("fizzwick-editor", [&] {
        EditorOptions options;
        std::vector<std::string> action;
        CLI::App app("Fizzwick's level editor and design tools", "fizzwick-editor");
        app.add_option("--project", options.projectFolder, "Pattern sets, play logs and reports (design/)")
            ->type_name("DIR");
        app.add_option("--levels", options.levelFolder, "The level files (the game's assets/Data)")
            ->type_name("DIR");
        app.add_option("--package", options.packageName, "The package to open (the first)")
            ->type_name("NAME");
        // Filling a vector lets the option take several words: the action's name and then its
        // arguments.
        app.add_option("--action", action, "Runs one action without a window")->type_name("NAME ARG");
        app.footer("Actions (a NUMBER counts from 1, an INDEX from 0):\n" + Actions::Usage());
        try {
            app.parse(argc, argv);
        } catch (const CLI::ParseError& error) {
            // A request for help arrives as a `ParseError` too, and `exit` prints the text and
            // returns 0 for it. The library's various codes for real errors all become 1.
            return app.exit(error) == 0 ? 0 : 1;
        }

        if (!action.empty()) return EditorProgram::RunAction(options, action) ? 0 : 1;
        EditorProgram::RunWindow(options);
        return 0;
    });
}
