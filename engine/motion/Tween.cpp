/*
 * Builds the tweens for positions, scale, rotation, colour, paths and plain values. Most factories
 * pair a getter with a setter in a ValueTween, while paths have a state of their own; the Tween
 * constructor hands either to the current world. A Tween is only a shared reference to that state,
 * so the settings apply to all its copies and can be const. The states reach their targets by
 * plain pointer or reference, so they must not be applied once the target is gone.
 */
#include "engine/motion/Tween.h"

#include <optional>

#include "engine/World.h"
#include "engine/draw/Drawable.h"
#include "engine/motion/Curve.h"
#include "engine/motion/Routine.h"
#include "engine/motion/TweenPlayer.h"
#include "engine/motion/TweenState.h"
#include "engine/ui/UiRect.h"

namespace {

template <class T, class Get, class Set>
class ValueTween : public TweenState {
public:
    // `from` only holds a placeholder until Begin reads the real start.
    ValueTween(Object& target, T to, float duration, Get get, Set set)
        : TweenState(target, duration), from(to), to(to), get(std::move(get)), set(std::move(set)) {}

private:
    // Read here and not when the tween is made, so a move made in between, as by an earlier step
    // of a sequence, is where this one starts.
    void Begin() override { from = get(); }
    void Apply(float progress) override { set(Lerp(from, to, progress)); }

    T from;
    T to;
    Get get;
    Set set;
};

// Lets the compiler deduce the types of the two lambdas, which have no names that make_shared
// could be given.
template <class T, class Get, class Set>
std::shared_ptr<TweenState> Change(Object& target, T to, float duration, Get get, Set set) {
    return std::make_shared<ValueTween<T, Get, Set>>(target, to, duration, std::move(get), std::move(set));
}

// An object's position, in the world or under its parent.
struct Place {
    Vec3 Get() const { return inWorld ? object->Position() : object->LocalPosition(); }
    void Set(Vec3 value) const { inWorld ? object->SetPosition(value) : object->SetLocalPosition(value); }

    // Place is copied into the closures, but the object is not.
    Object* object;
    bool inWorld;
};

std::shared_ptr<TweenState> MoveTo(Place place, Vec3 to, float duration) {
    return Change(
        *place.object, to, duration, [=] { return place.Get(); }, [=](Vec3 value) { place.Set(value); });
}

std::shared_ptr<TweenState> MoveAlong(Place place, int axis, float to, float duration) {
    // Reads the whole position anew and replaces one axis (0 for x, 1 for y), so tweens on
    // different axes can run at the same time without undoing each other.
    const auto set = [=](float value) {
        Vec3 position = place.Get();
        position[axis] = value;
        place.Set(position);
    };
    return Change(
        *place.object, to, duration, [=] { return place.Get()[axis]; }, set);
}

class PathTween : public TweenState {
public:
    PathTween(Place place, std::vector<Vec3> points, float duration, bool smooth)
        : TweenState(*place.object, duration), place(place), points(std::move(points)), smooth(smooth) {}

private:
    void Begin() override {
        // The path starts where the object is. If the first point is already that place it is not
        // doubled, and an empty list still gives the curve the one point it needs.
        if (points.empty() || points.front() != place.Get()) points.insert(points.begin(), place.Get());
        curve.emplace(points, smooth);
    }
    // Needs Begin to have built the curve. An ease that passes its mark does not leave the path,
    // as Curve::At holds at both ends.
    void Apply(float progress) override { place.Set(curve->At(progress)); }

    Place place;
    std::vector<Vec3> points;
    bool smooth;
    std::optional<Curve> curve;
};

}  // namespace

Tween::Tween(std::shared_ptr<TweenState> made) : state(std::move(made)) {
    World::Current().GetTweens().Add(state);
}

Tween Tween::Move(Object& target, Vec3 worldPosition, float duration) {
    return Tween(MoveTo({&target, true}, worldPosition, duration));
}

Tween Tween::LocalMove(Object& target, Vec3 position, float duration) {
    return Tween(MoveTo({&target, false}, position, duration));
}

Tween Tween::MoveY(Object& target, float worldY, float duration) {
    return Tween(MoveAlong({&target, true}, 1, worldY, duration));
}

Tween Tween::LocalMoveX(Object& target, float x, float duration) {
    return Tween(MoveAlong({&target, false}, 0, x, duration));
}

Tween Tween::LocalMoveY(Object& target, float y, float duration) {
    return Tween(MoveAlong({&target, false}, 1, y, duration));
}

Tween Tween::AnchoredMove(UiRect& target, Vec2 position, float duration) {
    // The lambdas capture what `target` refers to, not the parameter, so they stay valid after
    // this returns for as long as the rectangle lives. The tween itself belongs to the rectangle's
    // object.
    return Tween(Change(
        target.Owner(), position, duration, [&] { return target.AnchoredPosition(); },
        [&](Vec2 value) { target.SetAnchoredPosition(value); }));
}

Tween Tween::Scale(Object& target, Vec2 scale, float duration) {
    return Tween(Change(
        target, scale, duration, [&] { return target.Scale(); },
        [&](Vec2 value) { target.SetScale(value); }));
}

Tween Tween::Scale(Object& target, float scale, float duration) {
    return Scale(target, Vec2(scale), duration);
}

Tween Tween::Rotate(Object& target, float degrees, float duration) {
    return Tween(Change(
        target, degrees, duration, [&] { return target.Rotation(); },
        [&](float value) { target.SetRotation(value); }));
}

// Writes the whole colour, alpha included, so it and a Fade on the same visual overwrite each
// other's alpha.
Tween Tween::Tint(Visual& target, Color color, float duration) {
    return Tween(Change(
        target.Owner(), color, duration, [&] { return target.color; },
        [&](Color value) { target.color = value; }));
}

// Touches alpha alone and leaves the other channels as they are.
Tween Tween::Fade(Visual& target, float alpha, float duration) {
    return Tween(Change(
        target.Owner(), alpha, duration, [&] { return target.color.a; },
        [&](float value) { target.color.a = value; }));
}

Tween Tween::Path(Object& target, std::vector<Vec3> worldPoints, float duration, bool smooth) {
    return Tween(std::make_shared<PathTween>(Place{&target, true}, std::move(worldPoints), duration, smooth));
}

Tween Tween::LocalPath(Object& target, std::vector<Vec3> points, float duration, bool smooth) {
    return Tween(std::make_shared<PathTween>(Place{&target, false}, std::move(points), duration, smooth));
}

// The start is given, so nothing is read from the target. From 10 to 20 with a linear ease,
// `apply` gets 15 halfway.
Tween Tween::Value(Object& target, float from, float to, float duration, std::function<void(float)> apply) {
    return Tween(Change(
        target, to, duration, [from] { return from; }, std::move(apply)));
}

// Visits no tween: it raises a count in the object's slot, so the cost does not depend on how many
// are playing.
void Tween::KillAll(Object& target) {
    ++target.GetSlot().tweens;
}

// Like the other settings, does nothing on an empty Tween and returns a copy that shares the same
// state, for chaining.
Tween Tween::SetEase(Ease ease) const {
    if (state) state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (state) state->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (state) {
        state->loops = count;
        state->loopType = type;
    }
    return *this;
}

// There is room for one call, so a second replaces the first.
Tween Tween::OnComplete(std::function<void()> call) const {
    if (state) state->onComplete = std::move(call);
    return *this;
}

bool Tween::IsPlaying() const {
    return state && state->IsAlive();
}

// Only marks the state: the target stays where it is, and `onComplete` is not called here.
void Tween::Kill() const {
    if (state) state->ended = true;
}

void Tween::Complete() const {
    // A tween that has ended is left alone, so completing it twice does not finish it twice.
    if (!IsPlaying()) return;
    // Its own calls may replace this reference.
    const auto kept = state;
    kept->Show(kept->Length());
    kept->Finish();
}

Until operator co_await(const Tween& tween) {
    // The condition holds its own copy, which keeps the state for as long as the wait lasts. A
    // killed tween ends the wait just as a completed one does.
    return Until([tween] { return !tween.IsPlaying(); });
}
