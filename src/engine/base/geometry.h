// Points, sizes, rectangles and transforms of the plane, with y pointing up.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ombrel {

constexpr float toRadians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

/// `dividend / divisor`, or `fallback` where that would divide by zero: a missing picture has no size.
constexpr float divide(float dividend, float divisor, float fallback = 0) {
    return divisor != 0 ? dividend / divisor : fallback;
}

struct Vec2 {
    float x = 0;
    float y = 0;

    /// The unit vector at that angle, anticlockwise from the right.
    static Vec2 towards(float degrees) { return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))}; }

    /// Turned a quarter anticlockwise.
    constexpr Vec2 perpendicular() const { return {-y, x}; }
    float length() const { return std::hypot(x, y); }
    constexpr float lengthSquared() const { return x * x + y * y; }

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    bool operator==(const Vec2&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    /// The point at these fractions of the width and the height.
    constexpr Vec2 at(Vec2 fractions) const { return {width * fractions.x, height * fractions.y}; }
    constexpr Vec2 at(float x, float y) const { return at({x, y}); }
    constexpr Vec2 center() const { return at(0.5f, 0.5f); }

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    static constexpr Rect between(Vec2 low, Vec2 high) { return {low, {high.x - low.x, high.y - low.y}}; }

    constexpr bool isEmpty() const { return !(size.width > 0 && size.height > 0); }
    constexpr float minX() const { return origin.x; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }

    /// The edges belong to the rectangle.
    constexpr bool contains(Vec2 point) const {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    constexpr bool intersects(const Rect& other) const {
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
    }
    /// Empty when the two have no area in common.
    constexpr Rect intersectedWith(const Rect& other) const {
        return between({std::max(minX(), other.minX()), std::max(minY(), other.minY())},
                       {std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())});
    }
    constexpr Rect unitedWith(const Rect& other) const {
        return between({std::min(minX(), other.minX()), std::min(minY(), other.minY())},
                       {std::max(maxX(), other.maxX()), std::max(maxY(), other.maxY())});
    }
    bool operator==(const Rect&) const = default;
};

/// Takes (x, y) to `xAxis * x + yAxis * y + offset`.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 offset;

    constexpr Vec2 applyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Vec2 apply(Vec2 point) const { return applyToVector(point) + offset; }
    /// The smallest upright rectangle around the transformed one.
    Rect applyToRect(const Rect& rect) const;

    /// The transform that applies `inner` first and this one after it.
    constexpr Affine operator*(const Affine& inner) const {
        return {applyToVector(inner.xAxis), applyToVector(inner.yAxis), apply(inner.offset)};
    }
    /// A transform that flattens the plane has no inverse; its stand-in sends every point far away.
    Affine inverse() const;
};

} // namespace ombrel
