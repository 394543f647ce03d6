#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/motion/Ease.h"

class Object;
class TweenState;
class UiRect;
class Until;
class Visual;

enum class LoopType { Restart, Yoyo };

// A value that changes over time. It plays as soon as it is made, from the value that its target has at its
// first step, and eases out-quad unless told otherwise. It goes on while the target is inactive and dies when
// the target is destroyed or returns to its pool. This is only a reference: it may be dropped, kept or
// awaited.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    static Tween Move(Object& target, Vec3 worldPosition, float duration);
    static Tween LocalMove(Object& target, Vec3 position, float duration);
    // These three leave the other coordinates alone.
    static Tween MoveY(Object& target, float worldY, float duration);
    static Tween LocalMoveX(Object& target, float x, float duration);
    static Tween LocalMoveY(Object& target, float y, float duration);
    static Tween AnchoredMove(UiRect& target, Vec2 position, float duration);
    static Tween Scale(Object& target, Vec2 scale, float duration);
    static Tween Scale(Object& target, float scale, float duration);
    static Tween Rotate(Object& target, float degrees, float duration);
    static Tween Tint(Visual& target, Color color, float duration);
    static Tween Fade(Visual& target, float alpha, float duration);
    // From where it stands through the points, at even speed; `smooth` rounds the corners.
    static Tween Path(Object& target, std::vector<Vec3> worldPoints, float duration, bool smooth = true);
    static Tween LocalPath(Object& target, std::vector<Vec3> points, float duration, bool smooth = true);
    // Anything else. `apply` is never called once the target has gone.
    static Tween Value(Object& target, float from, float to, float duration,
                       std::function<void(float)> apply);

    // Every tween and sequence of that object, not those of its children.
    static void KillAll(Object& target);

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween OnComplete(std::function<void()> call) const;

    bool IsPlaying() const;
    // Stops where it is, without the completion call.
    void Kill() const;
    // Jumps to its end, with the completion call.
    void Complete() const;

protected:
    friend class Sequence;

    explicit Tween(std::shared_ptr<TweenState> state);

    std::shared_ptr<TweenState> state;
};

// Tweens, rests and calls on one timeline, which is linear. It takes the tweens over, so set them up first.
class Sequence : public Tween {
public:
    // It dies with `target`; a step whose own target has gone is left out.
    explicit Sequence(Object& target);

    Sequence& Append(const Tween& tween);
    // Beside the tween that was appended last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float time, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> call);
    Sequence& InsertCallback(float time, std::function<void()> call);
};

// Until it has completed or died.
Until operator co_await(const Tween& tween);
