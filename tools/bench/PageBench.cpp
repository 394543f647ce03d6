#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <malloc.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/input/Input.h"
#include "platform/system/DataFolder.h"
#include "platform/system/Folders.h"
#include "puzzle/PuzzleCtrl.h"
#include "screens/play/PlayPage.h"
#include "tools/bench/Frames.h"
#include "tools/driver/Driver.h"
#include "tools/driver/GameState.h"
#include "tools/driver/Player.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFramesPerPage = 1200;

std::unique_ptr<Driver> StartGame(int cleared, const std::string& levelFolder = {}) {
    DriverOptions options;
    options.host.screen = {.size = {640, 1136}};
    options.host.levelFolder = levelFolder;
    options.headStart = {.cleared = cleared, .coins = 5000};
    auto game = std::make_unique<Driver>(std::move(options));
    Player(*game).CloseDialogs();
    return game;
}

void Press(Vec2 point, bool isDown) {
    Input::Get().FeedPointer(point);
    Input::Get().FeedButton(MouseButton::Left, isDown);
}

PuzzleCtrl& Puzzle() {
    return *GameState::CurrentPlayPage()->puzzle;
}

double HeapMegabytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

// The first two packages of the shipped levels, alone.
struct ShortCatalogue {
    ShortCatalogue() {
        const fs::path shipped = Folders::Assets() + "/Data";
        fs::create_directories(Path() / "Packages");
        fs::copy_file(shipped / "difficulty.txt", Path() / "difficulty.txt");
        for (const char* file : {"Aepisode1_package.txt", "Bepisode1_package.txt", "episode2_package.txt",
                                 "tutorial_package.txt"})
            fs::copy_file(shipped / "Packages" / file, Path() / "Packages" / file);
        std::ofstream(Path() / "Packages" / "packages.txt")
            << R"({"array": [{"key": "episode1", "name": "Episode 1", "levels": "episode1_package", "index": 0},)"
            << R"({"key": "episode2", "name": "Episode 2", "levels": "episode2_package", "index": 1}]})";
    }

    fs::path Path() const { return folder.Path(); }

    DataFolder folder{""};
};

// The map at rest, as the player finds it.
void MapAtRest(benchmark::State& state) {
    const auto game = StartGame(120);
    FrameSample sample;
    for (auto _ : state) sample.Step(game->Host());
    sample.Report(state);
}
BENCHMARK(MapAtRest)->Iterations(kFramesPerPage)->Unit(benchmark::kMillisecond);

// Drags that fling the map up and down and let it coast, with the whole catalogue or only 40 levels.
void MapWhileScrolling(benchmark::State& state) {
    const ShortCatalogue shortCatalogue;
    const bool isShort = state.range() == 40;
    const auto game = StartGame(isShort ? 20 : 120, isShort ? shortCatalogue.Path().string() : std::string());
    FrameSample sample;
    int frame = 0;
    for (auto _ : state) {
        const int step = frame % 120;
        const float direction = frame++ % 240 < 120 ? 1 : -1;
        if (step <= 20) Press({320, 568 + direction * (step * 20.0f - 200)}, true);
        if (step == 21) Press({320, 568 + direction * 220}, false);
        sample.Step(game->Host());
    }
    sample.Report(state);
}
BENCHMARK(MapWhileScrolling)->Arg(2000)->Arg(40)->Iterations(kFramesPerPage)->Unit(benchmark::kMillisecond);

// A mode page that the map leads to, at rest.
void ModePage(benchmark::State& state, const char* button, const char* page) {
    const auto game = StartGame(120);
    game->Tap(button);
    game->WaitUntil(page, [&] { return GameState::PageName() == page && GameState::HasEnteredPage(); });
    Player(*game).CloseDialogs();
    FrameSample sample;
    for (auto _ : state) sample.Step(game->Host());
    sample.Report(state);
}
BENCHMARK_CAPTURE(ModePage, TimeAttack, "OnClickTimeAttack", "TimeAttackPage")
    ->Iterations(kFramesPerPage)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ModePage, TreasureHunt, "OnClickTreasureHunt", "TreasureHuntLevelPage")
    ->Iterations(kFramesPerPage)
    ->Unit(benchmark::kMillisecond);

// The play screen of a long level from the later game: waiting for a shot, with the aim held and swept, and
// shot after shot.
void PlayScreen(benchmark::State& state) {
    enum Doing { Waiting, Aiming, Shooting };
    const auto doing = static_cast<Doing>(state.range());
    const auto game = StartGame(1500);
    Player(*game).Open(1501);
    Player(*game).Dismiss();
    FrameSample sample;
    int frame = 0;
    for (auto _ : state) {
        const int step = frame++ % 150;
        const float sweep = static_cast<float>(step < 75 ? step : 150 - step) / 75;
        if (doing == Aiming) Press(Puzzle().stage.AimPoint(30 + 120 * sweep), true);
        if (doing == Shooting && step <= 1) Press(Puzzle().stage.AimPoint(frame % 7 * 15 + 45), step == 0);
        sample.Step(game->Host());
    }
    sample.Report(state);
}
BENCHMARK(PlayScreen)
    ->ArgName("waiting_aiming_shooting")
    ->DenseRange(0, 2)
    ->Iterations(kFramesPerPage)
    ->Unit(benchmark::kMillisecond);

// From the map to the first shot of a level, on the largest boards of the catalogue: the longest frame.
void OpenLevel(benchmark::State& state) {
    double last = 0;
    double longest = 0;
    DriverOptions options;
    options.headStart = {.cleared = 1999, .coins = 5000};
    options.afterFrame = [&] {
        const double now = ThreadMilliseconds();
        longest = std::max(longest, now - last);
        last = now;
    };
    Driver game(std::move(options));
    Player(game).CloseDialogs();
    for (auto _ : state) {
        last = ThreadMilliseconds();
        longest = 0;
        Player(game).Open(static_cast<int>(state.range()));
        Player(game).Dismiss();
    }
    state.counters["longest_frame_ms"] = longest;
}
BENCHMARK(OpenLevel)->Arg(1910)->Arg(1880)->Iterations(1)->Unit(benchmark::kMillisecond);

// From a new world to its first page, for a returning player: the work, whatever the bar shows.
void StartUp(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        DriverOptions options;
        options.headStart = {.cleared = 120};
        options.afterFrame = [&] { ++frames; };
        const Driver game(std::move(options));
    }
    state.counters["game_seconds"] =
        static_cast<double>(frames) / Headless::kFramesPerSecond / state.iterations();
}
BENCHMARK(StartUp)->Iterations(5)->Unit(benchmark::kMillisecond);

// The heap after 10, 50, 100, 150 and 200 levels, each opened, shot at once and left.
void HeapOver200Levels(benchmark::State& state) {
    const auto game = StartGame(200);
    for (auto _ : state) {
        for (int level = 1; level <= 200; ++level) {
            Player(*game).Open(level);
            Player(*game).Dismiss();
            game->Run("shoot 80");
            if (level % 50 == 0 || level == 10)
                state.counters[fmt::format("heap_mb_after_{:03}", level)] = HeapMegabytes();
        }
    }
}
BENCHMARK(HeapOver200Levels)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
