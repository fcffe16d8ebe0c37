/*
 * Provides points, sizes and axis-aligned boxes as small values whose operations return new
 * results, apart from the compound assignments of `Vec2`. A `Rect` stores its lower left corner
 * and its size, and its tests and combinations work on the edges derived from them. They expect
 * sizes that are not negative, since a negative width would put `maxX` left of `minX`.
 */
#pragma once

/// The plain 2D value types. Lengths are in points, y runs upward, and `angle` is in radians counter-clockwise from +x.

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

inline constexpr float PI = std::numbers::pi_v<float>;

constexpr float toRadians(float degrees) {
    return degrees * (PI / 180);
}
constexpr float toDegrees(float radians) {
    return radians * (180 / PI);
}

struct Vec2 {
    float x = 0;
    float y = 0;

    static Vec2 fromAngle(float radians) { return {std::cos(radians), std::sin(radians)}; }

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vec2&) const = default;

    [[nodiscard]] constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    // Positive when `other` lies counter-clockwise of this vector, negative when clockwise, zero
    // when they are parallel: (1, 0) cross (0, 1) is 1.
    [[nodiscard]] constexpr float cross(Vec2 other) const { return x * other.y - y * other.x; }
    // Enough for comparing lengths, as it spares the square root.
    [[nodiscard]] constexpr float lengthSquared() const { return dot(*this); }
    [[nodiscard]] float length() const { return std::sqrt(lengthSquared()); }
    [[nodiscard]] float distance(Vec2 other) const { return (other - *this).length(); }
    // From -PI to PI, so the difference of two angles may need wrapping. The zero vector gives 0.
    [[nodiscard]] float angle() const { return std::atan2(y, x); }

    /// The same direction at length 1; the zero vector stays zero.
    [[nodiscard]] Vec2 normalized() const {
        const float size = length();
        // The test keeps a zero length from dividing into NaN.
        return size > 0 ? *this / size : Vec2{};
    }

    // Multiplies by the unit vector of the angle, as with complex numbers, which keeps the length
    // up to rounding. (1, 0) turned by PI / 2 ends at about (0, 1).
    [[nodiscard]] Vec2 rotated(float radians) const {
        const Vec2 turn = fromAngle(radians);
        return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
    }
};

constexpr Vec2 operator*(float factor, Vec2 vector) {
    return vector * factor;
}
// `t` is not clamped, so 1.5 runs past `to` by half the distance. Weighting both ends, rather than
// adding a scaled difference to `from`, makes `t` = 1 land exactly on `to` for finite values.
constexpr Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return from * (1 - t) + to * t;
}

inline constexpr Vec2 ANCHOR_CENTER{0.5f, 0.5f};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size operator+(Size other) const { return {width + other.width, height + other.height}; }
    constexpr Size operator-(Size other) const { return {width - other.width, height - other.height}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;

    /// The point at the given fractions of the width and the height.
    [[nodiscard]] constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    [[nodiscard]] constexpr Vec2 center() const { return at(ANCHOR_CENTER); }
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : origin(origin), size(size) {}
    constexpr Rect(float x, float y, float width, float height) : origin{x, y}, size{width, height} {}
    constexpr bool operator==(const Rect&) const = default;

    [[nodiscard]] constexpr float minX() const { return origin.x; }
    [[nodiscard]] constexpr float minY() const { return origin.y; }
    [[nodiscard]] constexpr float maxX() const { return origin.x + size.width; }
    [[nodiscard]] constexpr float maxY() const { return origin.y + size.height; }
    [[nodiscard]] constexpr Vec2 center() const { return origin + size.center(); }

    /// The edges count as inside.
    [[nodiscard]] constexpr bool contains(Vec2 point) const {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }

    // Boxes that merely touch count as intersecting, though their common part has no area: (0, 0,
    // 10, 10) and (10, 0, 5, 5) do, sharing an edge of width 0 and height 5.
    [[nodiscard]] constexpr bool intersects(const Rect& other) const {
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
    }

    /// The box around both.
    [[nodiscard]] constexpr Rect united(const Rect& other) const {
        const float left = std::min(minX(), other.minX());
        const float bottom = std::min(minY(), other.minY());
        return {left, bottom, std::max(maxX(), other.maxX()) - left, std::max(maxY(), other.maxY()) - bottom};
    }

    /// The common part; of size zero when there is none.
    [[nodiscard]] constexpr Rect intersection(const Rect& other) const {
        const float left = std::max(minX(), other.minX());
        const float bottom = std::max(minY(), other.minY());
        // Each axis is held at zero by itself. For (0, 0, 4, 4) and (10, 0, 2, 4) the result is
        // (10, 0, 0, 4), so a check for emptiness must look at both width and height.
        return {left, bottom, std::max(0.0f, std::min(maxX(), other.maxX()) - left),
                std::max(0.0f, std::min(maxY(), other.maxY()) - bottom)};
    }
};

} // namespace engine
