/*
 * Drives a world in equal steps of a sixtieth of a second, with a scripted device and silent
 * audio. Plain stepping needs no renderer; Screenshot and StepShown get theirs from Offscreen,
 * which keeps it for later calls. The world is declared after the folder, device and log that its
 * setup takes, so it is built after them and destroyed before them.
 */
#include "platform/headless/Headless.h"

#include <SDL.h>

#include <cmath>

#include "engine/storage/DiskFiles.h"
#include "platform/audio/SilentAudio.h"
#include "platform/graphics/DesktopGraphics.h"
#include "platform/graphics/Renderer.h"
#include "platform/system/Folders.h"
#include "platform/window/VideoSystem.h"

struct Headless::OffscreenWindow {
    OffscreenWindow(glm::ivec2 size, DesktopGraphics& graphics)
        : window(Sdl::Own(SDL_CreateWindow("", 0, 0, size.x, size.y, 0), "draw offscreen")),
          renderer(*window, graphics, false) {}

    // Declaration order matters: the video system starts before the window is created and ends
    // after the window and renderer are gone.
    VideoSystem video{VideoSystem::Output::Offscreen};
    Sdl::Owned<SDL_Window> window;
    Renderer renderer;
};

Headless::Headless(const HeadlessOptions& options)
    : graphics(std::make_shared<DesktopGraphics>(Folders::Assets())),
      dataFolder(options.dataFolder),
      device(std::make_shared<ScriptedDevice>(options.now, options.country)),
      log(std::make_shared<RunLog>(options.lowestLogged)),
      world(std::make_unique<World>(WorldSetup{
          .graphics = graphics,
          .audio = std::make_shared<SilentAudio>(Folders::Assets()),
          .device = device,
          .files = options.files ? options.files : std::make_shared<DiskFiles>(),
          .log = log,
          .assetFolder = Folders::Assets(),
          .levelFolder = options.levelFolder,
          .dataFolder = dataFolder.Path(),
          .screen = options.screen,
          .seed = options.seed,
          .hasPicture = options.hasPicture,
          .isDevelopmentBuild = options.isDevelopmentBuild,
      })) {}

Headless::~Headless() = default;

void Headless::Wait(double seconds) {
    // Rounds to whole frames: 0.5 seconds makes 30 steps, 0.01 makes one (0.6), and 0.005 makes
    // none (0.3).
    for (long frames = std::lround(seconds * kFramesPerSecond); frames > 0; --frames) Step();
}

void Headless::Screenshot(const std::string& path) {
    Renderer& renderer = Offscreen();
    DrawList picture;
    world->Draw(picture);
    renderer.Render(*world, picture, {{}, renderer.OutputSize()});
    renderer.Save(path);
}

void Headless::StepShown(DrawList& picture) {
    Renderer& renderer = Offscreen();
    Step(&picture);
    renderer.Render(*world, picture, {{}, renderer.OutputSize()});
    renderer.Present();
    Sdl::FinishDrawing();
}

Renderer& Headless::Offscreen() {
    const glm::ivec2 size = world->Setup().screen.size;
    if (!offscreen || offscreen->renderer.OutputSize() != size) {
        // Assigning alone would open the new window while the old one and its video system still
        // exist.
        offscreen.reset();
        offscreen = std::make_unique<OffscreenWindow>(size, *graphics);
    }
    return offscreen->renderer;
}

void Headless::Restart() {
    WorldSetup setup = world->Setup();
    // Now() adds World::Time() to start, so it is read before the old world goes. After 90 seconds
    // of play, a start of 10:00:00 becomes 10:01:30.
    const DateTime now = device->Now();
    world->Quit();
    world.reset();
    device->start = now;
    world = std::make_unique<World>(std::move(setup));
}
