/*
 * Carries a shot from the shooter to its end. `CoShoot` sends a firecracker off as a rocket
 * animation, and any other ball through `CoFly`, which moves it step by step along `path` and sets
 * it into the grid. `path` outlives the flight: a repeated shot uses it again, and `BounceBubbles`
 * reads from it where the ball came to rest, so it belongs after `CoFly`.
 */
#include "puzzle/aim/BallFlight.h"

#include <algorithm>

#include "board/bubble/Rocket.h"
#include "engine/World.h"
#include "engine/motion/Animator.h"
#include "framework/BRSound.h"
#include "framework/pool/BRPool.h"
#include "puzzle/aim/ShotTracer.h"

using Brindle::BRSound;

namespace {

constexpr float kStepTime = 1.0f / 60;
// Keeps a frame of exactly one step from falling short by rounding.
constexpr float kTimeSlack = 1e-4f;
constexpr float kRocketDepth = -5;
constexpr float kBounceStiffness = 0.8f;
constexpr float kBounceStrength = 0.1f;

Routine CoWaitAnimation(Lease<Animator> rocket) {
    // At least one frame passes before the animation is asked whether it has finished. The lease
    // may go null during the wait, and then there is nothing left to give back.
    do {
        co_await NextFrame{};
    } while (rocket && !rocket->IsFinished());
    if (rocket) Brindle::BRPool::Abandon(rocket->Owner());
}

}  // namespace

Routine BallFlight::CoShoot(Lease<Bubble> ball) {
    board.shot.screenTopY = board.grid.GetScreenTopY();
    if (ball->bubbleInfo.t != BubbleType::Firecracker) {
        co_await CoFly(ball);
        co_return;
    }
    LaunchRocket(*ball);
    if (board.rules.rocketLead > 0) co_await Seconds(board.rules.rocketLead);
}

Routine BallFlight::CoFly(Lease<Bubble> ball) {
    const ShotTracer tracer(board);
    // A repeated shot keeps the steps already in `path` and only has its landing cell worked out
    // again.
    if (board.shot.repeatsPath)
        tracer.SettleLanding(path);
    else
        tracer.Trace(board.shot.origin, board.shot.direction, path);
    BRSound::Play("bubble_shoot");
    ball->StartTail();

    const float depth = ball->Owner().Position().z;
    float elapsed = 0;
    for (std::size_t i = 0; i < path.movePaths.size(); ++i) {
        const ShotPath::Step step = path.movePaths[i];
        ball->Owner().SetPosition({board.grid.Owner().LocalToWorld()(step.position), depth});
        if (step.isBounce && board.rules.soundsBounces) BRSound::Play("bubble_bounce");
        // Step `i` is due `i` / 60 seconds after the start. At 30 frames a second two steps pass
        // in each frame; none is left out, so a bounce between two frames is still heard.
        while (elapsed + kTimeSlack < kStepTime * i) {
            co_await NextFrame{};
            elapsed += World::DeltaTime();
        }
    }

    BRSound::Play("bubble_join");
    ball->StopTail();
    // The cell may have been filled while the ball flew.
    tracer.SettleLanding(path);
    board.grid.Set(path.parkingStateInfo.destPoint, *ball, true);
}

void BallFlight::LaunchRocket(Bubble& ball) {
    BRSound::Play("bubble_firecracker");
    // A rocket is not set into the grid, so its cell is one outside the board.
    ball.bubbleInfo.x = ball.bubbleInfo.y = -1;
    Animator* rocket = ball.GetAnimator();
    if (!rocket) return;
    Object& object = rocket->Owner();
    object.SetParent(&board.looseLayer);
    object.SetPosition(ball.Owner().Position() + Vec3(0, 0, kRocketDepth));
    object.SetRotation(AngleOf(board.shot.direction) - 90);
    rocket->Play(Rocket::kPlay);
    // Runs as a routine of its own, so that `CoShoot` waits only for `rocketLead` and not for the
    // whole animation.
    board.runner.StartRoutine(CoWaitAnimation(rocket));
}

void BallFlight::BounceBubbles(const Bubble& ball) const {
    if (!World::HasPicture()) return;
    for (Bubble* bubble : board.grid.GetNeighborBubbles(ball)) {
        const Vec2 away = Vec2(bubble->Owner().LocalPosition()) - path.parkingStateInfo.destPosition;
        const float distance = glm::length(away);
        // A bubble exactly at the landing position has no direction to be pushed in, and would
        // divide by zero below.
        if (distance == 0 || IsFixed(*bubble)) continue;
        // The push weakens with distance: one `sizeX` away it is 1 / 0.8 = 1.25, and twice as far
        // 0.625.
        const float push = Coordinate::sizeX / distance / kBounceStiffness;
        bubble->Bounce(away / distance * push, kBounceStrength, distance);
    }
}

// A spinner's ring has a move of its own coming.
bool BallFlight::IsFixed(const Bubble& bubble) const {
    using enum BubbleType;
    const BubbleType type = bubble.bubbleInfo.t;
    if (IsBigBubble(type) || type == Spike || type == Spinner || type == ShurikenEnable) return true;
    // Next to a spinner even a plain bubble is left alone.
    return std::ranges::any_of(board.grid.GetNeighborBubbles(bubble),
                               [](const Bubble* neighbor) { return neighbor->bubbleInfo.t == Spinner; });
}
