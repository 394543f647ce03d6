/*
 * Holds a width and a height and does the arithmetic that Point borrows. Sums and differences are
 * taken in 64 bits and then narrowed to int, because overflow in int itself would be undefined.
 */
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace Brindle {

// Declared only, because Point.h includes this header; the constructor from a point is defined
// there.
struct Point;

// An extent or an offset on a grid. Arithmetic wraps on overflow.
struct Size {
    static const Size Empty;

    constexpr Size() = default;
    constexpr Size(int width, int height) : width(width), height(height) {}
    constexpr explicit Size(const Point& point);

    static Size Ceil(Vec2 value);
    static Size Truncate(Vec2 value);
    // Halves go to the even neighbour.
    static Size Round(Vec2 value);
    static constexpr Size Add(Size a, Size b) {
        // The 0LL in front widens the whole sum: 2147483647 + 1 becomes 2147483648 and narrows to
        // -2147483648.
        return Wrapped(0LL + a.width + b.width, 0LL + a.height + b.height);
    }
    static constexpr Size Subtract(Size a, Size b) {
        return Wrapped(0LL + a.width - b.width, 0LL + a.height - b.height);
    }

    constexpr bool IsEmpty() const { return width == 0 && height == 0; }
    constexpr int GetHashCode() const { return width ^ height; }
    // "{Width=3, Height=4}".
    std::string ToString() const;

    constexpr Size operator+(Size other) const { return Add(*this, other); }
    constexpr Size operator-(Size other) const { return Subtract(*this, other); }
    bool operator==(const Size&) const = default;
    operator Vec2() const { return {width, height}; }

    int width = 0;
    int height = 0;

private:
    static constexpr Size Wrapped(long long width, long long height) {
        return {static_cast<int>(width), static_cast<int>(height)};
    }
};

// Initialised out here, since Size is incomplete inside its own body.
inline constexpr Size Size::Empty{};

}  // namespace Brindle
