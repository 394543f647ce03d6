/*
 * Holds a cell address and does its arithmetic by way of Size: adding, subtracting and rounding
 * work on a Size and convert back, so both types wrap and round alike. The two headers lean on
 * each other: this one includes Size.h and then supplies the Size constructor that takes a point.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/Size.h"

namespace Brindle {

// The address of a grid cell: `x` is the column and `y` the line. Arithmetic wraps on overflow.
struct Point {
    static const Point Empty;

    constexpr Point() = default;
    constexpr Point(int x, int y) : x(x), y(y) {}
    constexpr explicit Point(Size size) : x(size.width), y(size.height) {}
    // From two signed 16-bit numbers, `x` in the low half.
    constexpr explicit Point(int packed)
        : x(static_cast<std::int16_t>(LOWORD(packed))), y(static_cast<std::int16_t>(HIWORD(packed))) {}

    // For 0x00050003 LOWORD gives 3 and HIWORD 5. Both answer 0 to 65535; it is the constructor's
    // cast that makes 0xFFFF into -1.
    static constexpr int LOWORD(int packed) { return packed & 0xFFFF; }
    // The mask drops the sign bits that shifting a negative number brings in.
    static constexpr int HIWORD(int packed) { return LOWORD(packed >> 16); }

    static Point Ceil(Vec2 value) { return Point(Size::Ceil(value)); }
    static Point Truncate(Vec2 value) { return Point(Size::Truncate(value)); }
    static Point Round(Vec2 value) { return Point(Size::Round(value)); }
    static constexpr Point Add(Point point, Size size) { return Point(Size(point) + size); }
    static constexpr Point Subtract(Point point, Size size) { return Point(Size(point) - size); }

    constexpr bool IsEmpty() const { return x == 0 && y == 0; }
    constexpr void Offset(int dx, int dy) { *this = Add(*this, {dx, dy}); }
    constexpr void Offset(Point by) { Offset(by.x, by.y); }
    constexpr int GetHashCode() const { return x ^ y; }
    // "{X=3,Y=4}".
    std::string ToString() const;

    constexpr Point operator+(Size size) const { return Add(*this, size); }
    constexpr Point operator-(Size size) const { return Subtract(*this, size); }
    bool operator==(const Point&) const = default;
    operator Vec2() const { return {x, y}; }

    int x = 0;
    int y = 0;
};

inline constexpr Point Point::Empty{};

constexpr Size::Size(const Point& point) : width(point.x), height(point.y) {}

}  // namespace Brindle
