#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "tests/support/TestWorld.h"

// A test world with an overlay canvas whose units are screen pixels, and the gestures that scroll.
class UiWorld : public TestWorld {
public:
    // The screen point of the canvas's origin.
    static constexpr Vec2 kCenter = Canvas::kReferenceSize * 0.5f;

    using TestWorld::TestWorld;

    // Presses, passes the drag threshold and then moves by `way` in even steps. It does not release.
    void Drag(Vec2 way, int frames = 1, Vec2 from = kCenter) {
        constexpr float kPastThreshold = 12;
        Press(from);
        const Vec2 start = from + glm::normalize(way) * kPastThreshold;
        for (int i = 0; i <= frames; ++i)
            Move(start + way * static_cast<float>(i) / static_cast<float>(frames));
    }

    // Positive is away from the user.
    void Wheel(float notches, float sideways = 0) {
        Input::Get().FeedWheel({sideways, notches});
        Move(kCenter);
    }

    Object& canvas = Object::Create("Canvas").Add<Canvas>(0).Owner();
};
