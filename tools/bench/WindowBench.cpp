#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/input/Input.h"
#include "platform/headless/BareWindow.h"
#include "platform/system/Folders.h"
#include "puzzle/PuzzleCtrl.h"
#include "screens/play/PlayPage.h"
#include "tools/bench/Frames.h"
#include "tools/driver/Driver.h"
#include "tools/driver/GameState.h"
#include "tools/driver/Player.h"

namespace {

constexpr int kWarmUpFrames = 120;
constexpr int kFrames = 600;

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

double Mean(const std::vector<double>& values) {
    double sum = 0;
    for (const double value : values) sum += value;
    return sum / static_cast<double>(values.size());
}

// The processor time of a frame drawn and presented, first in a bare window, then in the game's play screen
// with the aim swept, in the same process; and how much more memory the game holds.
void BesideABareWindow(benchmark::State& state) {
    std::vector<double> bare;
    std::vector<double> game;
    for (auto _ : state) {
        const std::string art = Folders::Assets() + "/Sprites/";
        BareWindow window({640, 1136}, art + "backdrop_lagoon.png", art + "atlas-0.png");
        for (int frame = 0; frame < kWarmUpFrames + kFrames; ++frame) {
            const double before = ProcessMilliseconds();
            window.Frame(frame);
            if (frame >= kWarmUpFrames) bare.push_back(ProcessMilliseconds() - before);
        }
        const double bareResident = ResidentMegabytes();

        DriverOptions options;
        options.headStart = {.cleared = 1500, .coins = 5000};
        Driver driver(std::move(options));
        Player(driver).Open(1501);
        Player(driver).Dismiss();
        DrawList picture;
        for (int frame = 0; frame < kWarmUpFrames + kFrames; ++frame) {
            const float sweep = static_cast<float>(std::abs(frame % 150 - 75)) / 75;
            Input::Get().FeedPointer(GameState::CurrentPlayPage()->puzzle->stage.AimPoint(30 + 120 * sweep));
            Input::Get().FeedButton(MouseButton::Left, true);
            const double before = ProcessMilliseconds();
            driver.Host().StepShown(picture);
            if (frame >= kWarmUpFrames) game.push_back(ProcessMilliseconds() - before);
        }
        state.counters["more_memory_mb"] = ResidentMegabytes() - bareResident;
        state.counters["bare_resident_mb"] = bareResident;
    }
    state.counters["bare_median_ms"] = Percentile(bare, 0.5);
    state.counters["game_median_ms"] = Percentile(game, 0.5);
    state.counters["bare_mean_ms"] = Mean(bare);
    state.counters["game_mean_ms"] = Mean(game);
    state.counters["times_bare"] = Mean(game) / Mean(bare);
}
BENCHMARK(BesideABareWindow)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
