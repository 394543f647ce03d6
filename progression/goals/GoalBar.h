#pragma once

#include "engine/core/Object.h"

class Image;
class Label;

// A progress bar that reads "12/80".
class GoalBar : public Component {
public:
    static GoalBar& Create(Object& parent, Vec2 position, Vec2 size);

    // Never shows more than the target.
    void Set(int value, int target);
    // Fills and counts from one value to the other.
    void Animate(int from, int to, int target, float delay, float duration);

private:
    void Show(float value, int target);

    Handle<Image> progress;
    Handle<Label> progressText;
};
