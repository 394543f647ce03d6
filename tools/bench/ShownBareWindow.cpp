/*
 * Draws the bare window on the display at a steady pace until a quit event arrives, then returns
 * 0; waiting events are handled before each frame.
 */
#include "tools/bench/ShownBareWindow.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "platform/headless/BareWindow.h"
#include "platform/system/Folders.h"

namespace {

constexpr glm::ivec2 kSize{640, 1136};
constexpr int kFramesPerSecond = 60;

}  // namespace

int ShowBareWindow() {
    using Clock = std::chrono::steady_clock;
    const std::string art = Folders::Assets() + "/Sprites/";
    BareWindow window(kSize, art + "backdrop_lagoon.png", art + "atlas-0.png", VideoSystem::Output::Display);
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / kFramesPerSecond;
    Clock::time_point nextFrame = Clock::now();
    for (int frame = 0;; ++frame) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            if (event.type == SDL_QUIT) return 0;
        window.Frame(frame);
        // A late frame restarts the schedule from now, so lost time is not made up by a burst of
        // frames.
        nextFrame = std::max(nextFrame + period, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}
