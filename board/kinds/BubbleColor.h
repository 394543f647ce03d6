#pragma once

#include <algorithm>

// The six colours, and the colour code `c` that a bubble's record carries. On the board a code is either one
// colour or two, the larger in the tens digit. Level files may also hold group colours and the random colour.
enum class BubbleColor : int { Red, Green, Blue, Yellow, Purple, SkyBlue };

namespace ColorCode {

constexpr int kColorCount = 6;
constexpr int kGroupCount = 4;
constexpr int kFirstGroup = kColorCount;
constexpr int kRandom = 99;
constexpr int kNone = -1;

constexpr bool IsDuo(int code) {
    return code >= 10;
}

constexpr int Tens(int code) {
    return code / 10;
}

// The only colour of a one-colour code, the smaller of a two-colour code.
constexpr int Ones(int code) {
    return code % 10;
}

constexpr int Duo(int first, int second) {
    return std::max(first, second) * 10 + std::min(first, second);
}

constexpr bool Holds(int code, int color) {
    return Ones(code) == color || (IsDuo(code) && Tens(code) == color);
}

// What is left of a two-colour code when `color` has popped.
constexpr int Without(int code, int color) {
    return Tens(code) == color ? Ones(code) : Tens(code);
}

}  // namespace ColorCode
