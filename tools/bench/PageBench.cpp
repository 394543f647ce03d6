#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <malloc.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/SceneLoader.h"
#include "engine/input/Input.h"
#include "framework/pages/BRPageManager.h"
#include "platform/system/DataFolder.h"
#include "platform/system/Folders.h"
#include "puzzle/PuzzleCtrl.h"
#include "screens/Director.h"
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
        FlingTheMap(frame++);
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

// Without asking before the main scene is there, which would make a page manager of its own.
bool HasPage() {
    return !World::Current().Root().GetAllBelow<Director>().empty() && Brindle::BRPageManager::CurrentPage();
}

// From the frame in which the loading bar is full to the frame in which the first page is shown, for a
// returning player. The bar stays at least 0.9 s, and the page should follow within 0.3 s of it, on the
// player's clock as on the processor's.
void FirstPage(benchmark::State& state) {
    for (auto _ : state) {
        double barFullAt = 0;
        double processorAtBarFull = 0;
        double shownAfter = 0;
        double gameSecondsAfter = 0;
        DriverOptions options;
        options.headStart = {.cleared = 120};
        options.afterFrame = [&] {
            if (barFullAt == 0) {
                const Object* boot = World::Current().Root().Find("Loading");
                const SceneLoader* loader = boot ? boot->Get<SceneLoader>() : nullptr;
                if (loader &&
                    (World::Time() < SceneLoader::kBuilt || loader->Progress() < SceneLoader::kBuilt))
                    return;
                barFullAt = World::Time();
                processorAtBarFull = ThreadMilliseconds();
            } else if (shownAfter == 0 && HasPage()) {
                shownAfter = ThreadMilliseconds() - processorAtBarFull;
                gameSecondsAfter = World::Time() - barFullAt;
            }
        };
        const Driver driver(std::move(options));
        state.SetIterationTime(shownAfter / 1000);
        state.counters["game_seconds"] = gameSecondsAfter;
        state.counters["bar_seconds"] = barFullAt;
    }
}
BENCHMARK(FirstPage)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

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
