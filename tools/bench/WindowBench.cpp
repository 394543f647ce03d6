#include <benchmark/benchmark.h>
#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/input/Input.h"
#include "framework/popups/BRPopupManager.h"
#include "platform/headless/BareWindow.h"
#include "platform/system/Folders.h"
#include "puzzle/PuzzleCtrl.h"
#include "screens/play/PlayPage.h"
#include "tools/bench/Fill.h"
#include "tools/bench/Frames.h"
#include "tools/driver/Driver.h"
#include "tools/driver/GameState.h"
#include "tools/driver/Player.h"

namespace {

constexpr glm::ivec2 kScreenSize{640, 1136};
constexpr int kWarmUpFrames = 120;
// The bare window and the screen take turns, so that a machine that grows busier or quieter in the meantime
// weighs on both alike.
constexpr int kTurns = 10;
constexpr int kFramesATurn = 60;
// Enough for any dialog to have opened, and for the tutorial's demo to have shot once.
constexpr double kSettleSeconds = 2;
// The aim sweeps from one side to the other and back in twice this.
constexpr int kHalfSweepFrames = 75;

// Of every thread, the graphics driver's among them.
double ProcessMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double ResidentMegabytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

std::unique_ptr<Driver> StartGame(std::optional<int> cleared) {
    DriverOptions options;
    options.host.screen = {.size = kScreenSize};
    if (cleared) options.headStart = {.cleared = cleared, .coins = 5000};
    return std::make_unique<Driver>(std::move(options));
}

// A screen as a player meets it, and what the player does on it in each frame.
struct Screen {
    const char* name;
    std::function<std::unique_ptr<Driver>()> reach;
    std::function<void(int frame)> play = [](int) {};
};

const Screen kScreens[] = {
    {"first",
     [] {
         // A fresh install starts on level 1 under its tutorial, whose demo plays on.
         auto game = StartGame(std::nullopt);
         game->WaitUntil("the tutorial", [&] { return game->CanTap("OnClickClose"); });
         return game;
     }},
    {"map",
     [] {
         auto game = StartGame(120);
         Player(*game).CloseDialogs();
         return game;
     }},
    {"scrolling",
     [] {
         auto game = StartGame(120);
         Player(*game).CloseDialogs();
         return game;
     },
     FlingTheMap},
    {"dialog",
     [] {
         // The map of a returning player opens under the treasure hunt's invitation.
         auto game = StartGame(120);
         game->WaitUntil("a dialog", [] { return Brindle::BRPopupManager::CurrentPopup() != nullptr; });
         return game;
     }},
    {"shop",
     [] {
         // The largest dialog, over the map.
         auto game = StartGame(120);
         Player(*game).CloseDialogs();
         game->Tap("OnClickStore");
         return game;
     }},
    {"pause",
     [] {
         auto game = StartGame(120);
         Player(*game).Open(5);
         Player(*game).Dismiss();
         game->Back();
         return game;
     }},
    {"aiming",
     [] {
         auto game = StartGame(1500);
         Player(*game).Open(1501);
         Player(*game).Dismiss();
         return game;
     },
     [](int frame) {
         const float sweep = static_cast<float>(std::abs(frame % (2 * kHalfSweepFrames) - kHalfSweepFrames)) /
                             kHalfSweepFrames;
         Input::Get().FeedPointer(GameState::CurrentPlayPage()->puzzle->stage.AimPoint(30 + 120 * sweep));
         Input::Get().FeedButton(MouseButton::Left, true);
     }},
};

// The bare window, shown a turn at a time, and the processor time it has taken.
class BareTurns {
public:
    BareTurns() {
        for (int frame = 0; frame < kWarmUpFrames; ++frame) window.Frame(frame);
    }

    void Take() {
        const double before = ProcessMilliseconds();
        for (int frame = 0; frame < kFramesATurn; ++frame) window.Frame(shown++);
        milliseconds += ProcessMilliseconds() - before;
    }
    double ScreensCovered() const { return window.ScreensCovered(shown); }

    double milliseconds = 0;

private:
    BareWindow window{kScreenSize, Folders::Assets() + "/Sprites/backdrop_lagoon.png",
                      Folders::Assets() + "/Sprites/atlas-0.png"};
    int shown = kWarmUpFrames;
};

// One screen, in turns with the bare window: its counters are named after it.
void MeasureScreen(const Screen& screen, BareTurns& bare, double bareResident, benchmark::State& state) {
    const auto game = screen.reach();
    game->Wait(kSettleSeconds);
    DrawList picture;
    int frame = 0;
    const auto show = [&] {
        screen.play(frame++);
        game->Host().StepShown(picture);
    };
    while (frame < kWarmUpFrames) show();

    const double bareBefore = bare.milliseconds;
    double milliseconds = 0;
    double fill = 0;
    for (int turn = 0; turn < kTurns; ++turn) {
        bare.Take();
        const double before = ProcessMilliseconds();
        for (int shown = 0; shown < kFramesATurn; ++shown) show();
        milliseconds += ProcessMilliseconds() - before;
        fill += ScreensCovered(picture, kScreenSize);
    }
    const std::string name = screen.name;
    state.counters[name + "_ms"] = milliseconds / (kTurns * kFramesATurn);
    state.counters[name + "_times_bare"] = milliseconds / (bare.milliseconds - bareBefore);
    state.counters[name + "_more_memory_mb"] = ResidentMegabytes() - bareResident;
    state.counters[name + "_fill"] = fill / kTurns;
}

// The processor time of frames drawn and presented, in a bare window and on each screen of the game in turn,
// in the same process, with how many screens' worth of pixels each frame covers; and how much more memory the
// game holds on each screen than the bare window alone.
void BesideABareWindow(benchmark::State& state) {
    for (auto _ : state) {
        BareTurns bare;
        const double bareResident = ResidentMegabytes();
        state.counters["bare_resident_mb"] = bareResident;
        state.counters["bare_fill"] = bare.ScreensCovered();
        for (const Screen& screen : kScreens) {
            MeasureScreen(screen, bare, bareResident, state);
            // What the game freed goes back to the system, so that the next screen's memory is its own.
            malloc_trim(0);
        }
        state.counters["bare_ms"] = bare.milliseconds / (std::size(kScreens) * kTurns * kFramesATurn);
    }
}
BENCHMARK(BesideABareWindow)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
