#pragma once

#include <memory>
#include <string>

#include "engine/World.h"
#include "platform/system/DataFolder.h"
#include "platform/window/Window.h"

struct DesktopOptions {
    WindowOptions window;
    // A temporary one when empty.
    std::string dataFolder;
    // The shipped levels when empty.
    std::string levelFolder;
    bool isDevelopmentBuild = false;
    // Standard error when none is given.
    std::shared_ptr<LogSink> log;
};

// A world in a window, with the machine's own sound, clock and files. Build its first scene, then Run.
class Desktop {
public:
    // Throws when the assets or the display are missing, or the data folder cannot be had.
    explicit Desktop(const DesktopOptions& options);

    // Returns when the world has quit; throws the failure that made it, if there was one.
    void Run();

    World& GetWorld() { return world; }
    Window& GetWindow() { return window; }
    DesktopGraphics& GetGraphics() { return *graphics; }

private:
    std::shared_ptr<Audio> OpenAudio();

    std::shared_ptr<DesktopGraphics> graphics;
    DataFolder dataFolder;
    Window window;
    World world;
};
