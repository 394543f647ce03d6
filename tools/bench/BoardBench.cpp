#include <benchmark/benchmark.h>

#include <algorithm>

#include "board/grid/BubbleGrid.h"
#include "data/levels/LevelData.h"
#include "data/levels/LevelGrid.h"
#include "engine/input/Input.h"
#include "engine/storage/DiskFiles.h"
#include "platform/system/Folders.h"
#include "puzzle/BarePuzzle.h"
#include "tools/bench/Frames.h"
#include "tools/levels/output/Catalogue.h"
#include "tools/levels/play/Playtest.h"

namespace {

using enum BubbleType;

constexpr int kColors = 5;
constexpr int kLongestTurnFrames = 20 * Headless::kFramesPerSecond;

// Every cell of the grid, in bands of colour two lines deep, with whatever special `specialAt` puts in a
// cell, or `Normal` for none.
LevelData FullBoard(BubbleType (*specialAt)(int x, int y)) {
    LevelData level{.levelNumber = 1000};
    for (int y = 0; y < LevelGrid::kLines; ++y) {
        for (int x = 0; x < LevelGrid::kColumns - y % 2; ++x) {
            const BubbleType special = specialAt(x, y);
            level.bubbles.push_back({x, y, special != Normal ? 0 : (y / 2 + x / 4) % kColors, special});
        }
    }
    level.boardCondition = {.color = {0, 1, 2, 3, 4}, .starScore = {1, 2, 3}, .moveCount = 60};
    return level;
}

LevelData PlainBoard() {
    return FullBoard([](int, int) { return Normal; });
}

// Bombs close enough to set each other off, over the lower sixty lines, so that the top stays up and play
// goes on.
LevelData BombBoard() {
    return FullBoard([](int x, int y) { return x % 2 == 0 && y % 2 == 1 && y >= 40 ? Bomb : Normal; });
}

// The lowest screenful all specials of every blast, each setting off its neighbours.
LevelData SpecialsBoard() {
    return FullBoard([](int x, int y) {
        constexpr BubbleType kSpecials[] = {Bomb, LineBurster, Sun, Bomb, RotationFirecracker};
        constexpr int kLinesOnScreen = 12;
        return y >= LevelGrid::kLines - kLinesOnScreen ? kSpecials[(x + y) % std::ssize(kSpecials)] : Normal;
    });
}

// The bare puzzle, as it stands on the play screen, at its first shot.
struct Table {
    explicit Table(const LevelData& level) : level(level) { Reset(); }

    void Reset() {
        puzzle.LoadLevel(level);
        while (!puzzle.TakesInput()) host.Step();
    }

    void Point(float degrees, bool isDown) {
        Input::Get().FeedPointer(puzzle.stage.AimPoint(degrees));
        Input::Get().FeedButton(MouseButton::Left, isDown);
    }

    Headless host;
    PuzzleCtrl& puzzle = CreateBarePuzzle();
    LevelData level;
};

// A finger held on the screen that sweeps the aim from wall to wall and back, in two seconds, with a plain
// ball or an armed booster, whose markers are the most to draw.
void FullBoardWhileAiming(benchmark::State& state) {
    Table table(PlainBoard());
    if (const auto booster = static_cast<BubbleType>(state.range()); booster != Normal) {
        table.puzzle.isUnlockFirecracker = true;
        table.Reset();
        table.puzzle.ArmBooster(booster, false);
        while (!table.puzzle.TakesInput()) table.host.Step();
    }
    FrameSample sample;
    int frame = 0;
    for (auto _ : state) {
        const int step = frame++ % 120;
        table.Point(20 + 140.0f * static_cast<float>(step < 60 ? step : 120 - step) / 60, true);
        sample.Step(table.host);
    }
    sample.Report(state);
}
BENCHMARK(FullBoardWhileAiming)
    ->Arg(static_cast<int>(Normal))
    ->Arg(static_cast<int>(Rainbow))
    ->Arg(static_cast<int>(Firecracker))
    ->Iterations(1200)
    ->Unit(benchmark::kMillisecond);

// One ball into the lowest special, which sets off every other and drops what is left, shot after shot: on
// sixty lines of bombs, and on a screenful of specials of every blast.
void FullBoardDuringTheLargestChain(benchmark::State& state) {
    Table table(state.range() == 0 ? BombBoard() : SpecialsBoard());
    FrameSample sample;
    int shots = 0;
    int framesOfShot = 0;
    int remainBefore = 0;
    int taken = 0;
    for (auto _ : state) {
        if (table.puzzle.TakesInput() || ++framesOfShot > kLongestTurnFrames) {
            framesOfShot = 0;
            state.PauseTiming();
            if (shots++ > 0) {
                taken += remainBefore - table.puzzle.Grid().GetRemainCount();
                table.Reset();
            }
            remainBefore = table.puzzle.Grid().GetRemainCount();
            table.Point(90, true);
            table.host.Step();
            table.Point(90, false);
            state.ResumeTiming();
        }
        sample.Step(table.host);
    }
    sample.Report(state);
    state.counters["taken_per_shot"] = static_cast<double>(taken) / std::max(1, shots - 1);
}
BENCHMARK(FullBoardDuringTheLargestChain)->Arg(0)->Arg(1)->Iterations(1200)->Unit(benchmark::kMillisecond);

// Game time over processor time, while the bot plays shipped levels to their end without a picture.
void BotPlays(benchmark::State& state) {
    DiskFiles files;
    const Catalogue catalogue = Catalogue::Read(files, Folders::Assets() + "/Data");
    const float frameSeconds = state.range() == 0 ? 1.0f / Headless::kFramesPerSecond : World::kLongestFrame;
    Playtest playtest(1, frameSeconds);
    double gameSeconds = 0;
    double processorMilliseconds = 0;
    int plays = 0;
    int index = 0;
    for (auto _ : state) {
        const LevelData& level = catalogue.entries[(index++ * 97) % catalogue.entries.size()].level;
        const double timeBefore = World::Time();
        const double before = ThreadMilliseconds();
        playtest.PlayUnlimited(level);
        processorMilliseconds += ThreadMilliseconds() - before;
        gameSeconds += World::Time() - timeBefore;
        ++plays;
    }
    state.counters["game_seconds_a_play"] = gameSeconds / plays;
    state.counters["times_real_time"] = 1000 * gameSeconds / processorMilliseconds;
}
// At the game's own frame rate, and at the long frames of the level maker.
BENCHMARK(BotPlays)->Arg(0)->Arg(1)->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace
