/*
 * Takes loose bubbles from their cells to the floor. A search fills `dropBubbles`, where they hang
 * marked as dropping; `Drop` empties that list, takes each from the grid, and either hands it over
 * as a collected piece or starts its fall. Falling pieces stay in `falling` until their animation
 * calls back with the score, and only then are they given back.
 */
#include "puzzle/rules/Drops.h"

#include <algorithm>
#include <utility>

#include "board/kinds/BubbleScore.h"
#include "engine/core/Random.h"
#include "framework/pool/BRPool.h"

using Brindle::BRPool;

namespace {

constexpr float kStagger = 0.01f;
constexpr float kSideScatter = 3;
constexpr float kFloorScatter = 0.5f;
constexpr float kSpeed = 6.5f;
constexpr float kLongestFall = 1;
constexpr float kFallFromBelowFloor = 0.7f;
constexpr float kTimeScatter = 0.05f;
constexpr float kFadeTime = 0.3f;
constexpr float kFallDepth = 1;
constexpr int kDeepestLine = 90;

bool FallsBehind(BubbleType type) {
    return type == BubbleType::Sun || type == BubbleType::Ice;
}

// Heavy things come down sooner.
float HeadStart(BubbleType type) {
    using enum BubbleType;
    constexpr std::pair<BubbleType, float> kHeadStarts[] = {
        {Stone2x1, 0.08f}, {Iron2x1, 0.08f},  {Stone2x2, 0.12f}, {Stone2x2_R, 0.12f},
        {Iron2x2, 0.12f},  {Stone2x3, 0.16f}, {Spinner, 0.16f},  {Stone3x3, 0.28f},
    };
    for (const auto& [kind, seconds] : kHeadStarts)
        if (kind == type) return seconds;
    return 0;
}

// A sun's rays and the glaze of ice reach over their neighbours, so these two fall behind the rest, and each
// line of them behind the one above, though never as far back as the backdrop.
float StartDepth(const BubbleData& data) {
    return FallsBehind(data.t) ? std::min(data.y, kDeepestLine) + kFallDepth : kFallDepth;
}

// A height of 3.25 takes 0.5 seconds, and from 6.5 upwards it stays at 1. A piece that starts
// below its end point gets 0.7. The scatter and head start come off last, so a 3x3 stone with a
// height of 1.3 would go below zero (0.2 - 0.28) and is held at 0.
float FallTime(BubbleType type, float height, Random& random) {
    const float time = height > 0 ? std::min(height / kSpeed, kLongestFall) : kFallFromBelowFloor;
    return std::max(0.0f, time + random.Range(-kTimeScatter, kTimeScatter) - HeadStart(type));
}

}  // namespace

void Drops::FindUnlinkBubbles(bool isSkipDropState) {
    Choose(board.grid.GetUnLinkBubble(isSkipDropState));
}

void Drops::FindAllBubbles() {
    Choose(board.grid.GetAllDropBubbles());
}

// A bubble that a spinner has pushed out of its cell is found by no search, and must fall all the same.
void Drops::ForgetHanging() {
    std::erase_if(dropBubbles, [&](const Bubble* bubble) { return !bubble || board.grid.Holds(*bubble); });
}

void Drops::Choose(const BubbleGrid::Bubbles& bubbles) {
    // Clears the hanging ones first, so that a bubble found again is not listed twice.
    ForgetHanging();
    for (Bubble* bubble : bubbles) {
        bubble->state = BubbleState::Drop;
        dropBubbles.emplace_back(bubble);
    }
}

float Drops::Drop() {
    std::erase(falling, nullptr);
    float delay = 0;
    float lastEnd = 0;
    // The list is emptied before the loop, so nothing called from within can disturb the walk.
    for (Bubble* bubble : std::exchange(dropBubbles, {})) {
        // A big block falls as one piece.
        if (!bubble || &bubble->Anchor() != bubble) continue;
        std::erase(board.scoreInfo.matchBubbles, bubble);
        board.grid.Remove(*bubble);
        if (IsEventBubble(bubble->bubbleInfo.t)) {
            CollectCoin(*bubble);
        } else {
            // A later starter can land sooner, hence the maximum: starts at 0 and 0.01 with falls
            // of 1 and 0.5 end at 1.3 and 0.81, and 1.3 is the answer. Collected pieces take no
            // time and no place in the stagger.
            lastEnd = std::max(lastEnd, delay + LetFall(*bubble, delay) + kFadeTime);
            delay += kStagger;
        }
    }
    return lastEnd;
}

void Drops::Reset() {
    for (Bubble* bubble : std::exchange(dropBubbles, {})) BRPool::Abandon(bubble);
    for (Bubble* bubble : std::exchange(falling, {})) BRPool::Abandon(bubble);
}

float Drops::LetFall(Bubble& bubble, float delay) {
    Random& random = Random::Game();
    Object& piece = bubble.Owner();
    piece.SetParent(&board.looseLayer, true);
    // Read after the change of parent, since start and end must both be in the loose layer's
    // space.
    const Vec3 start = piece.LocalPosition() + Vec3(0, 0, StartDepth(bubble.bubbleInfo));

    const float wall = board.grid.Layout().HalfSpan();
    Vec3 end = board.looseLayer.InverseTransformPoint(board.dropPosition.Position());
    end.x = std::clamp(start.x + random.Range(-kSideScatter, kSideScatter), -wall, wall);
    end.y += random.Range(0.0f, kFloorScatter);
    if (FallsBehind(bubble.bubbleInfo.t)) {
        piece.SetLocalPosition(start);
        end.z += kFallDepth;
    }
    const float time = FallTime(bubble.bubbleInfo.t, start.y - end.y, random);

    bubble.state = BubbleState::Drop;
    if (!board.rules.scoresFalls) bubble.dropScore = 0;
    falling.emplace_back(bubble);
    board.reports.Expect(bubble);
    // The routine holds `this`, so the object must outlive the falls. The callback gives the piece
    // back last, after the listener has seen it and its lease has left `falling`.
    board.runner.StartRoutine(
        bubble.CoAnimationDrop(delay, time, start, end, [this](Bubble& fallen, int score) {
            board.listener.OnScore(score);
            board.listener.OnFallen(fallen);
            std::erase(falling, &fallen);
            board.reports.Reported(fallen);
            board.reports.GiveBack(fallen);
        }));
    return time;
}

void Drops::CollectCoin(Bubble& coin) {
    board.listener.OnScore(BubbleScore::DropScore(coin.bubbleInfo.t));
    // The listener's answer decides who keeps the piece: on false it is let go here.
    if (!board.listener.OnCollected(coin)) BRPool::Abandon(coin);
}
