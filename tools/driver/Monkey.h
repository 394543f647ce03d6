#pragma once

#include "engine/core/Math.h"

class Driver;
class Random;

// Plays at random to shake out crashes and dead ends: taps, double taps, drags, shots and back keys. The one
// thing that it never does is confirm quitting.
class Monkey {
public:
    explicit Monkey(Driver& driver);

    // Finishes the gesture that it is in, so it may take a few frames more.
    void Play(int frames);

private:
    void TapControl();
    void TapAnywhere();
    void DoubleTap();
    void Drag();
    void Shoot();
    void Back();
    void Idle();

    // Within `area`, which is in fractions of the screen.
    Vec2 AnyPoint(const Rect& area = {{0, 0}, {1, 1}});
    Vec2 AnyControl();
    void Stroke(Vec2 from, Vec2 to, int frames);

    Driver& driver;
    Random& random;
};
