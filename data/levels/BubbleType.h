#pragma once

#include <span>
#include <string_view>

// The kinds of bubble. Level files store these numbers, so they never change; the gaps are no kind.
enum class BubbleType : int {
    Normal = 0,
    Metal = 1,
    White = 2,
    Spike = 3,
    Shining = 4,
    LineBurster = 5,
    Bomb = 7,
    Rainbow = 8,
    Chain = 9,
    Stone = 10,
    Duo = 11,
    Firecracker = 12,
    Ice = 13,
    Stone2x1 = 14,
    Stone2x2 = 15,
    Stone2x3 = 16,
    Stone3x3 = 17,
    Stone2x2_R = 18,
    Cloud = 19,
    Unlock = 20,
    Lock = 21,
    Sun = 22,
    Iron2x1 = 23,
    Iron2x2 = 24,
    Spinner = 29,
    ShurikenEnable = 30,
    ShurikenDisable = 31,
    Waterballoon = 32,
    Whitehole = 33,
    Child = 34,
    RandomBlocker = 39,
    Whitehole2 = 40,
    SpaceDust = 41,
    OctopusBalloon = 42,
    Ink = 43,
    Honey = 44,
    RotationFirecracker = 45,
    Plus = 60,
    Minus = 61,
    Paint = 62,
    Coin = 63,
    ItemRainbow = 64,
    ItemBomb = 65,
    ItemLineBurster = 66,
    ItemFirecracker = 67,
};

struct NamedBubbleType {
    BubbleType type;
    std::string_view name;
};

// Every kind, in numeric order.
std::span<const NamedBubbleType> AllBubbleTypes();

// The enumerator's name; empty for a number that is no kind.
std::string_view BubbleTypeName(BubbleType type);
