#pragma once

// An index into a Vec2, for code that treats both directions alike.
enum Axis : int { kHorizontal, kVertical };

constexpr Axis kAxes[] = {kHorizontal, kVertical};
