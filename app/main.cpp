/*
 * Parses the game's options, settles the data folder, and then builds the desktop, wires the game
 * into its world and runs it.
 */
#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "app/Wiring.h"
#include "platform/system/Folders.h"
#include "platform/window/Desktop.h"

int main(int argc, char** argv) {
    return CommandLine::Run("fizzwick", [&] {
        DesktopOptions options;
        options.isDevelopmentBuild = FIZZWICK_DEVELOPMENT_BUILD;
        std::string size;
        CLI::App app("Fizzwick, a bubble shooter", "fizzwick");
        app.set_version_flag("--version", "Fizzwick " + WorldSetup().version);
        app.add_option("--data-dir", options.dataFolder, "Where progress is kept")->type_name("DIR");
        app.add_option("--size", size, "The window's size in pixels")->type_name("WxH");
        // Returns from the lambda after a parse error, and also after printing the help or the
        // version, so that no desktop is built then.
        CLI11_PARSE(app, argc, argv);

        if (!size.empty()) options.window = {.size = CommandLine::ParseSize(size), .fitsDisplay = false};
        if (options.dataFolder.empty()) options.dataFolder = Folders::UserData();

        Desktop desktop(options);
        WireGame(desktop.GetWorld());
        desktop.Run();
        return 0;
    });
}
