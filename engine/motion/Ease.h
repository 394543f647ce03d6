#pragma once

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
};

// How far a motion has come at `t` from 0 to 1. Exactly 0 and 1 at the ends.
float Evaluate(Ease ease, float t);
