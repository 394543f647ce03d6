#include "tools/bot/Bot.h"

#include <algorithm>
#include <array>
#include <limits>

#include "board/grid/BubbleGrid.h"
#include "engine/input/Input.h"
#include "puzzle/PuzzleCtrl.h"
#include "tools/bot/BoardView.h"

namespace {

// The aims that it considers, in degrees. Flatter ones bounce more often than a person can follow.
constexpr float kFlattestAim = 20;
constexpr float kAimStep = 2;
constexpr int kAims = static_cast<int>((180 - 2 * kFlattestAim) / kAimStep) + 1;

// How far off it lets go, in degrees: mostly a little, and now and then by a bubble or so.
constexpr float kTremor = 1.1f;
constexpr float kBlunder = 4;
constexpr float kBlunderChance = 0.05f;
// An aim is judged with its neighbours, in which a slip would end.
constexpr float kNeighborShare = 0.12f;
// It cannot tell apart shots that are nearer than this in worth.
constexpr float kDoubt = 0.15f;
constexpr float kSwapBother = 0.3f;

using Landings = std::array<Brindle::Point, kAims>;

struct Choice {
    float degrees;
    float worth;
};

float DegreesOf(float aim) {
    return kFlattestAim + kAimStep * aim;
}

// Neighbouring aims with the same outcome are one shot, taken through the middle of them.
Choice BestShot(const BoardView& view, const Landings& landings, const BubbleData& ball, Random& random) {
    std::array<float, kAims> worths;
    for (int aim = 0; aim < kAims; ++aim) {
        const int first = static_cast<int>(std::ranges::find(landings, landings[aim]) - landings.begin());
        worths[aim] = first < aim ? worths[first] : view.Worth(landings[aim], ball);
    }

    Choice best{90, std::numeric_limits<float>::lowest()};
    for (int first = 0, last = 0; first < kAims; first = ++last) {
        while (last + 1 < kAims && worths[last + 1] == worths[first]) ++last;
        const float beside = worths[std::max(first - 1, 0)] + worths[std::min(last + 1, kAims - 1)];
        const float width = static_cast<float>(last - first + 1);
        const float risk = kNeighborShare / (width * width) * std::max(0.0f, 2 * worths[first] - beside);
        const float worth = worths[first] - risk + random.Range(0.0f, kDoubt);
        if (worth > best.worth) best = {DegreesOf(static_cast<float>(first + last) / 2), worth};
    }
    return best;
}

}  // namespace

void Bot::Step() {
    if (isTouching) {
        Input::Get().FeedButton(MouseButton::Left, false);
        isTouching = false;
    } else if (puzzle.TakesInput() && puzzle.IsTurnOver()) {
        didSwap = pendingAim.has_value();
        if (!pendingAim) return Decide();
        Touch(puzzle.stage.AimPoint(*pendingAim));
        pendingAim.reset();
    }
}

void Bot::Decide() {
    Landings landings;
    for (int aim = 0; aim < kAims; ++aim)
        landings[aim] = puzzle.TraceShot(DegreesOf(static_cast<float>(aim)));

    const BoardView view(puzzle.Grid());
    const BubbleData& ball = puzzle.CurrentBall()->bubbleInfo;
    const Choice shot = BestShot(view, landings, ball, random);
    if (const Bubble* next = puzzle.NextBall(); next && next->bubbleInfo.c != ball.c) {
        const Choice swapped = BestShot(view, landings, next->bubbleInfo, random);
        if (swapped.worth > shot.worth + kSwapBother) {
            pendingAim = swapped.degrees + Slip();
            return Touch(puzzle.stage.SwapPoint());
        }
    }
    Touch(puzzle.stage.AimPoint(shot.degrees + Slip()));
}

void Bot::Touch(Vec2 screenPoint) {
    Input::Get().FeedPointer(screenPoint);
    Input::Get().FeedButton(MouseButton::Left, true);
    isTouching = true;
}

float Bot::Slip() {
    const float most = random.Chance(kBlunderChance) ? kBlunder : kTremor;
    const float right = random.Range(0.0f, most);
    return random.Range(0.0f, most) - right;
}
