#pragma once

#include "engine/core/Math.h"

// How scrolled content moves: the pull of the rubber band, the spring back and the glide after a fling.
namespace ScrollMotion {

// A position and its speed along one axis.
struct State {
    float position;
    float velocity;
};

// How far `content` must move to cover `view` again.
Vec2 OutOfBounds(const Rect& content, const Rect& view);
// How much of a pull past the end shows. It never reaches the view's size.
float RubberDelta(float overStretching, float viewSize);
// One step of a critically damped spring, which stops on the target.
State Spring(State state, float target, float smoothTime, float seconds);
// One step of gliding. `decelerationRate` is the share of the speed that is left after a second.
State Coast(State state, float decelerationRate, float seconds);
// The speed of a drag, smoothed over the last frames.
Vec2 TrackVelocity(Vec2 velocity, Vec2 moved, float seconds);

}  // namespace ScrollMotion
