#pragma once

#include <array>

// The directions that a rotation firecracker steps through, a turn each: left, up-left, up-right, right.
struct FirecrackerDirection {
    int code;       // As held in the bubble's `c`.
    float degrees;  // How far the rocket, which is drawn pointing up, is turned.
};

constexpr std::array<FirecrackerDirection, 4> kFirecrackerDirections{
    {{0, 90}, {60, 30}, {120, -30}, {180, -90}}};

// -1 for a code that is no direction.
constexpr int FirecrackerDirectionIndex(int code) {
    for (int i = 0; i < std::ssize(kFirecrackerDirections); ++i) {
        if (kFirecrackerDirections[i].code == code) return i;
    }
    return -1;
}
