#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "board/grid/GridLayout.h"
#include "engine/core/Random.h"
#include "engine/draw/DrawList.h"
#include "engine/input/Input.h"
#include "platform/headless/Headless.h"
#include "puzzle/BarePuzzle.h"
#include "tools/bot/Bot.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLines = kLevelLayout.lines;
// The lines that the screen shows when the board has slid up to its lowest line.
constexpr int kLinesOnScreen = 12;
constexpr int kAimFrames = 600;
constexpr float kMostChainSeconds = 10;
constexpr int kBotLevels = 8;
constexpr int kBotLines = 18;
constexpr int kBotMoves = 40;

LevelData LevelOf(std::vector<BubbleData> bubbles, int moves) {
    return {.levelNumber = 100,
            .bubbles = std::move(bubbles),
            .boardCondition = {{0, 1, 2, 3, 4}, {}, {1000, 2000, 3000}, moves}};
}

// Every cell of the lines from `first` up to `last` (excluded), each a bubble that `kind` chooses.
void Fill(std::vector<BubbleData>& bubbles, int first, int last,
          const std::function<BubbleData(int x, int y)>& kind) {
    for (int y = first; y < last; ++y)
        for (int x = 0; x < kLevelLayout.WidthOfLine(y); ++x) bubbles.push_back(kind(x, y));
}

std::vector<BubbleData> ColouredLines(int lines, Random& random) {
    std::vector<BubbleData> bubbles;
    Fill(bubbles, 0, lines, [&](int x, int y) { return BubbleData{x, y, random.Range(0, 5)}; });
    return bubbles;
}

// A full board whose screen is all specials: one shot sets off every one of them.
std::vector<BubbleData> ChainBoard(Random& random) {
    std::vector<BubbleData> bubbles = ColouredLines(kLines - kLinesOnScreen, random);
    constexpr BubbleType kSpecials[] = {BubbleType::Bomb, BubbleType::LineBurster, BubbleType::Sun,
                                        BubbleType::Bomb, BubbleType::RotationFirecracker};
    Fill(bubbles, kLines - kLinesOnScreen, kLines, [&](int x, int y) {
        return BubbleData{x, y, 99, kSpecials[(x + y) % std::ssize(kSpecials)]};
    });
    return bubbles;
}

class Stage {
public:
    explicit Stage(bool hasPicture) : headless({.hasPicture = hasPicture}), puzzle(CreateBarePuzzle()) {
        puzzle.isUnlockFirecracker = true;
    }

    void Load(const LevelData& level) {
        puzzle.LoadLevel(level, false, 0, false, 0);
        while (!puzzle.TakesInput()) headless.Step();
    }

    // The time of one frame, its draw list included.
    double TimedFrame() {
        const auto start = Clock::now();
        headless.Step(&picture);
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }

    Headless headless;
    PuzzleCtrl& puzzle;
    DrawList picture;
};

void ReportFrames(benchmark::State& state, std::vector<double> milliseconds) {
    std::ranges::sort(milliseconds);
    const auto at = [&](double share) {
        return milliseconds[static_cast<std::size_t>(share * static_cast<double>(milliseconds.size() - 1))];
    };
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["frames"] = static_cast<double>(milliseconds.size());
}

// A finger held on a board of a hundred full lines, swept from side to side: dots, traces and markers every
// frame. A frame should take under 0.3 ms at the median and 1 ms at the 99th percentile.
void AimOverAFullBoard(benchmark::State& state) {
    Random random(1);
    Stage stage(true);
    stage.Load(LevelOf(ColouredLines(kLines, random), 50));
    if (const auto ball = static_cast<BubbleType>(state.range()); ball != BubbleType::Normal)
        stage.puzzle.ArmBooster(ball, false);
    while (!stage.puzzle.TakesInput()) stage.headless.Step();

    std::vector<double> frames;
    for (auto _ : state) {
        Input::Get().FeedPointer(stage.puzzle.stage.AimPoint(90));
        Input::Get().FeedButton(MouseButton::Left, true);
        for (int frame = 0; frame < kAimFrames; ++frame) {
            const float degrees = 20 + 140 * static_cast<float>(frame % 120) / 120;
            Input::Get().FeedPointer(stage.puzzle.stage.AimPoint(degrees));
            frames.push_back(stage.TimedFrame());
        }
    }
    ReportFrames(state, std::move(frames));
}

// Every frame from the shot into a screen full of specials until the turn is over, the chain resolved in
// one of them and all its effects on screen in the others. The same limits as for aiming.
void LargestChain(benchmark::State& state) {
    std::vector<double> frames;
    for (auto _ : state) {
        state.PauseTiming();
        Random random(2);
        Stage stage(true);
        stage.Load(LevelOf(ChainBoard(random), 50));
        Input::Get().FeedPointer(stage.puzzle.stage.AimPoint(90));
        Input::Get().FeedButton(MouseButton::Left, true);
        stage.headless.Step();
        state.ResumeTiming();

        Input::Get().FeedButton(MouseButton::Left, false);
        for (float seconds = 0; seconds < kMostChainSeconds; seconds += 1.0f / Headless::kFramesPerSecond) {
            frames.push_back(stage.TimedFrame());
            if (stage.puzzle.TakesInput() && stage.puzzle.IsTurnOver()) break;
        }
    }
    ReportFrames(state, std::move(frames));
}

// The bot on boards of plain colours, with nothing drawn, on one core. It should play at 300 times real time
// or more.
void BotWithoutPicture(benchmark::State& state) {
    double gameSeconds = 0;
    double wallSeconds = 0;
    for (auto _ : state) {
        for (int seed = 1; seed <= kBotLevels; ++seed) {
            Random random(seed);
            Stage stage(false);
            bool hasEnded = false;
            stage.puzzle.onPuzzleClear.Add([&](const ScoreInfo&) { hasEnded = true; });
            stage.puzzle.onPuzzleFail.Add([&](const ScoreInfo&) { hasEnded = true; });
            stage.Load(LevelOf(ColouredLines(kBotLines, random), kBotMoves));

            Bot bot(stage.puzzle, seed);
            const auto start = Clock::now();
            long frames = 0;
            for (; !hasEnded; ++frames) {
                bot.Step();
                stage.headless.Step();
            }
            wallSeconds += std::chrono::duration<double>(Clock::now() - start).count();
            gameSeconds += static_cast<double>(frames) / Headless::kFramesPerSecond;
        }
    }
    state.counters["times_real_time"] = gameSeconds / wallSeconds;
    state.counters["game_seconds"] = gameSeconds;
}

BENCHMARK(AimOverAFullBoard)
    ->Arg(static_cast<int>(BubbleType::Normal))
    ->Arg(static_cast<int>(BubbleType::Rainbow))
    ->Arg(static_cast<int>(BubbleType::Firecracker))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LargestChain)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BotWithoutPicture)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
