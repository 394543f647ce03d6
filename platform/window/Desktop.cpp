/*
 * Puts a world together with a real window, clock, disk and sound, then leaves the main loop to
 * the window. The members depend on each other in the order of their declaration: the window needs
 * the graphics, and the world's setup needs the folder, the window's screen and OpenAudio.
 */
#include "platform/window/Desktop.h"

#include <random>

#include "engine/core/Log.h"
#include "engine/storage/DiskFiles.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SilentAudio.h"
#include "platform/graphics/DesktopGraphics.h"
#include "platform/system/DesktopDevice.h"
#include "platform/system/Folders.h"

namespace {

// The device id is drawn from it, and with a single draw's 32 bits installs would come to share their ids.
std::uint64_t FreshSeed() {
    std::random_device entropy;
    // The distribution covers all 64 bits, joining several draws where one gives fewer.
    return std::uniform_int_distribution<std::uint64_t>()(entropy);
}

}  // namespace

Desktop::Desktop(const DesktopOptions& options)
    : graphics(std::make_shared<DesktopGraphics>(Folders::Assets())),
      dataFolder(options.dataFolder),
      window(options.window, *graphics),
      world({
          .graphics = graphics,
          .audio = OpenAudio(),
          .device = std::make_shared<DesktopDevice>(Folders::Assets()),
          .files = std::make_shared<DiskFiles>(),
          .log = options.log,
          .assetFolder = Folders::Assets(),
          .levelFolder = options.levelFolder,
          .dataFolder = dataFolder.Path(),
          .screen = window.GetScreen(),
          .seed = FreshSeed(),
          .isDevelopmentBuild = options.isDevelopmentBuild,
      }) {}

// Runs while the world's setup is being filled in, so it may use the window but not the world.
std::shared_ptr<Audio> Desktop::OpenAudio() {
    try {
        auto mixer = std::make_shared<Mixer>(Folders::Assets());
        // The handler holds a share of the mixer, so the mixer lives at least as long as the
        // handler.
        window.onMinimised.Add([mixer](bool minimised) { mixer->SetPaused(minimised); });
        return mixer;
    } catch (const std::runtime_error& error) {
        Log::Info("Playing without sound: {}", error.what());
        return std::make_shared<SilentAudio>(Folders::Assets());
    }
}

void Desktop::Run() {
    window.Run(world);
    if (!world.Failure().empty()) throw std::runtime_error(world.Failure());
}
