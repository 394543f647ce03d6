// The routines in which a bubble goes somewhere, or grows and shrinks as a whole.

#include "board/bubble/Bubble.h"
#include "board/bubble/BubbleLooks.h"
#include "board/grid/BubbleGrid.h"

namespace {

constexpr float kStepTime = 0.2f;
constexpr float kGrowTime = 0.3f;
constexpr float kTakeOffDelay = 0.2f;
constexpr float kFlightTime = 0.5f;
constexpr float kFlyerDepth = -10;
constexpr float kHiddenScale = 0.1f;

constexpr float kBounceWaveSpeed = 20;
constexpr float kBounceOutTime = 0.1f;
constexpr float kBounceBackTime = 0.3f;

}  // namespace

Routine Bubble::CoMove(float offsetTime, Brindle::Point cell) {
    co_await Seconds(offsetTime);
    MoveToCell(cell, kStepTime);
}

Routine Bubble::CoFlyBubble() {
    GrowToCell();
    co_await Seconds(kTakeOffDelay);
    MoveToCell(Cell(), kFlightTime);
}

Routine Bubble::CoPropagateHoney(Lease<Bubble> target, BubbleData data, Landed callback) {
    DressAsFlyer(BubbleType::Honey);
    co_await Seconds(kTakeOffDelay);
    MoveToCell({data.x, data.y}, kFlightTime);
    co_await Seconds(kFlightTime);
    LandOn(target, data);
    if (callback) callback(*this);
}

Routine Bubble::CoFlySpaceDust(float delay, Lease<Bubble> target, BubbleData data, Landed callback) {
    DressAsFlyer(BubbleType::SpaceDust);
    MoveToCell({data.x, data.y}, kFlightTime);
    co_await Seconds(delay + kFlightTime);
    LandOn(target, data);
    if (callback) callback(*this);
}

void Bubble::Bounce(Vec2 offset, float strength, float distance) {
    Settle();
    const Vec3 home = Owner().LocalPosition();
    motion = Sequence(Owner())
                 .AppendInterval(distance / kBounceWaveSpeed)
                 .Append(Tween::LocalMove(Owner(), home + Vec3(offset * strength, 0), kBounceOutTime)
                             .SetEase(Ease::OutQuad))
                 .Append(Tween::LocalMove(Owner(), home, kBounceBackTime));
}

Routine Bubble::CoAppearBubble(std::function<void()> callback, float scale) {
    Owner().SetScale(kHiddenScale);
    Tween::Scale(Owner(), Layout().sizeX * scale, kGrowTime).SetEase(Ease::OutBack);
    co_await Seconds(kGrowTime);
    if (callback) callback();
}

Routine Bubble::CoDisappearBubble(std::function<void()> callback) {
    Tween::Scale(Owner(), kHiddenScale, kGrowTime);
    co_await Seconds(kGrowTime);
    if (callback) callback();
}

// Stops the piece where it belongs. Merely killing its tweens would leave one that stays on the board
// stranded between cells, or half grown.
void Bubble::Settle() {
    motion.Complete();
    growth.Complete();
    Tween::KillAll(Owner());
}

void Bubble::GrowToCell() {
    growth = Tween::Scale(Owner(), Layout().sizeX, kGrowTime);
}

void Bubble::MoveToCell(Brindle::Point cell, float duration) {
    motion.Kill();
    motion = Tween::LocalMove(Owner(), Layout().PuzzleToWorld(cell), duration);
}

void Bubble::DressAsFlyer(BubbleType kind) {
    Draw({.main = {.sprite = KindSprite(kind), .position = {0, 0, kFlyerDepth}}});
    GrowToCell();
}

// A later shot may have popped the target or cut it loose during the flight, and a spinner may have moved it.
void Bubble::LandOn(Bubble* target, const BubbleData& data) {
    if (!target || !target->IsResting() || target->bubbleInfo.t != BubbleType::Normal) return;
    if (const BubbleGrid* grid = target->Grid(); grid && !grid->Holds(*target)) return;
    target->SetData({target->bubbleInfo.x, target->bubbleInfo.y, data.c, data.t});
}
