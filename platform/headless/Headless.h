#pragma once

#include <memory>
#include <string>

#include "engine/World.h"
#include "platform/headless/RunLog.h"
#include "platform/headless/ScriptedDevice.h"
#include "platform/system/DataFolder.h"

class DesktopGraphics;
class Renderer;

struct HeadlessOptions {
    // A temporary one when empty.
    std::string dataFolder;
    // The shipped levels when empty.
    std::string levelFolder;
    std::uint64_t seed = 1;
    DateTime now = DateTime::Of(Date::Of(2026, 3, 2), 10);
    std::string country = "US";
    Screen screen;
    // Off skips all that is only for show, and screenshots then lack it.
    bool hasPicture = true;
    bool isDevelopmentBuild = false;
    LogLevel lowestLogged = LogLevel::Warning;
    // The disk when none is given.
    std::shared_ptr<Files> files;
};

// A world with the real art, font and files but no window and no sound, stepped at a fixed rate. Until it
// takes a screenshot it costs no more than its world, and each thread can have its own; screenshots are for
// one thread only.
class Headless {
public:
    static constexpr int kFramesPerSecond = 60;

    // Throws when the assets are missing or the data folder cannot be had.
    explicit Headless(const HeadlessOptions& options = {});
    ~Headless();

    void Step(DrawList* picture = nullptr) { world->Step(1.0f / kFramesPerSecond, picture); }
    // One frame, drawn into an offscreen window and presented, as the game's window shows it.
    void StepShown(DrawList& picture);
    void Wait(double seconds);
    // The scene as it stands, as a PNG file. Throws when it cannot be written.
    void Screenshot(const std::string& path);
    // Quits the world and puts an empty one in its place, with the same data folder, calendar and log.
    void Restart();

    World& GetWorld() { return *world; }
    ScriptedDevice& GetDevice() { return *device; }
    const std::string& DataPath() const { return dataFolder.Path(); }
    // Every error that has been logged.
    std::vector<std::string> Errors() const { return log->Errors(); }
    // The first thousand warnings.
    std::vector<std::string> Warnings() const { return log->Warnings(); }

private:
    struct OffscreenWindow;

    // Opened on first use, at the size of the world's screen.
    Renderer& Offscreen();

    std::shared_ptr<DesktopGraphics> graphics;
    DataFolder dataFolder;
    std::shared_ptr<ScriptedDevice> device;
    std::shared_ptr<RunLog> log;
    std::unique_ptr<World> world;
    std::unique_ptr<OffscreenWindow> offscreen;
};
