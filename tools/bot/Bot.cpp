#include "tools/bot/Bot.h"

#include <algorithm>
#include <array>
#include <limits>

#include "board/grid/BubbleGrid.h"
#include "engine/input/Input.h"
#include "puzzle/PuzzleCtrl.h"
#include "tools/bot/BoardView.h"

namespace {

constexpr float kUpright = 90;
// The aims that it considers, in degrees. Flatter ones bounce more often than a person can follow.
constexpr float kFlattestAim = 26;
constexpr float kAimStep = 2;
constexpr int kAims = static_cast<int>(2 * (kUpright - kFlattestAim) / kAimStep) + 1;

// How far off it lets go, in degrees: mostly a little, and now and then by a bubble or so.
constexpr float kTremor = 1.6f;
constexpr float kBlunder = 5;
constexpr float kBlunderChance = 0.08f;
// An aim is judged with its neighbours, in which a slip would end.
constexpr float kNeighborShare = 0.12f;
// It misjudges a shot by up to this share of its worth, and by this much besides.
constexpr float kDoubtShare = 0.35f;
constexpr float kDoubt = 0.15f;
// It swaps only for a clearly better shot.
constexpr float kSwapBother = 1.5f;

// A person with a fair shot in plain sight often takes it, without trying the walls or the other ball.
constexpr float kHasteChance = 0.55f;
constexpr float kFairShot = 2;
// Aims further than this from the vertical meet a wall before they meet most boards.
constexpr float kPlainSight = 34;

using Landings = std::array<Brindle::Point, kAims>;

struct Choice {
    float degrees;
    float worth;
};

float DegreesOf(float aim) {
    return kFlattestAim + kAimStep * aim;
}

// Among the aims no more than `widest` from the vertical. Neighbouring aims with the same outcome are one
// shot, taken through the middle of them.
Choice BestShot(const BoardView& view, const Landings& landings, const BubbleData& ball, float widest,
                Random& random) {
    std::array<float, kAims> worths;
    for (int aim = 0; aim < kAims; ++aim) {
        const int first = static_cast<int>(std::ranges::find(landings, landings[aim]) - landings.begin());
        worths[aim] = first < aim ? worths[first] : view.Worth(landings[aim], ball);
    }

    Choice best{kUpright, std::numeric_limits<float>::lowest()};
    for (int first = 0, last = 0; first < kAims; first = ++last) {
        while (last + 1 < kAims && worths[last + 1] == worths[first]) ++last;
        const float beside = worths[std::max(first - 1, 0)] + worths[std::min(last + 1, kAims - 1)];
        const float width = static_cast<float>(last - first + 1);
        const float risk = kNeighborShare / (width * width) * std::max(0.0f, 2 * worths[first] - beside);
        const float guess = 1 + random.Range(-kDoubtShare, kDoubtShare);
        const Choice shot{DegreesOf(static_cast<float>(first + last) / 2),
                          (worths[first] - risk) * guess + random.Range(0.0f, kDoubt)};
        if (shot.worth > best.worth && std::abs(shot.degrees - kUpright) <= widest) best = shot;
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
    if (random.Chance(kHasteChance)) {
        const Choice plain = BestShot(view, landings, ball, kPlainSight, random);
        if (plain.worth >= kFairShot) return Touch(puzzle.stage.AimPoint(plain.degrees + Slip()));
    }

    const Choice shot = BestShot(view, landings, ball, kUpright, random);
    if (const Bubble* next = puzzle.NextBall(); next && next->bubbleInfo.c != ball.c) {
        const Choice swapped = BestShot(view, landings, next->bubbleInfo, kUpright, random);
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
