/*
 * Integer points on a flat and a spatial grid, with exact integer arithmetic and conversions to
 * and from float vectors. The two types mirror each other, and `Point3` builds its hash and its
 * `Infinity` on those of `Point2`. Both are plain values that own nothing and can be copied
 * freely.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <string>

namespace Vornhalt::InCommon {

// Each component is widened to 64 bits before it is multiplied: 50000 * 50000 is 2500000000, which
// no longer fits a 32-bit int.
template <class... Components>
float SquaredSum(Components... components) {
    return static_cast<float>(((std::int64_t{components} * components) + ...));
}

/// A place on a flat grid.
struct Point2 {
    int X = 0;
    int Y = 0;

    static const Point2 Left, Right, Up, Down, Zero, Infinity;

    Point2() = default;
    constexpr Point2(int x, int y) : X(x), Y(y) {}
    /// The nearest point; halves go to the even neighbour.
    explicit Point2(glm::vec2 vector);

    /// Into the box from `min` to below `max`.
    static Point2 Wrap(Point2 point, Point2 min, Point2 max);

    /// Summed exactly, so that a large point loses no odd units before it is made a float.
    float SqrMagnitude() const { return SquaredSum(X, Y); }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }

    Point2 operator+(Point2 other) const { return {X + other.X, Y + other.Y}; }
    Point2 operator-(Point2 other) const { return {X - other.X, Y - other.Y}; }
    /// The vector's fractions are cut off.
    Point2 operator+(glm::vec2 vector) const;
    bool operator==(const Point2&) const = default;

    // A float holds whole numbers exactly only up to 16777216; larger coordinates may be rounded
    // here.
    glm::vec2 ToVector2() const { return {X, Y}; }
    glm::vec3 ToVector3() const { return {X, Y, 0}; }
    explicit operator glm::vec3() const { return ToVector3(); }
    /// As "03,12".
    std::string ToString() const;
    // Equal points hash alike, but different ones can collide: (1, 0) and (0, 256) both give 256.
    int GetHashCode() const { return Y ^ (X << 8); }
};

/// The same in space.
struct Point3 {
    int X = 0;
    int Y = 0;
    int Z = 0;

    static const Point3 Left, Right, Up, Down, Front, Back, Zero, Infinity;

    Point3() = default;
    constexpr Point3(int x, int y, int z) : X(x), Y(y), Z(z) {}
    explicit Point3(glm::vec3 vector);
    // Lands on the plane Z = 0, with X and Y rounded by the constructor above.
    explicit Point3(glm::vec2 vector) : Point3(glm::vec3(vector, 0)) {}

    static Point3 Wrap(Point3 point, Point3 min, Point3 max);

    float SqrMagnitude() const { return SquaredSum(X, Y, Z); }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }

    Point3 operator+(Point3 other) const { return {X + other.X, Y + other.Y, Z + other.Z}; }
    Point3 operator-(Point3 other) const { return {X - other.X, Y - other.Y, Z - other.Z}; }
    Point3 operator+(glm::vec3 vector) const;
    bool operator==(const Point3&) const = default;

    glm::vec2 ToVector2() const { return {X, Y}; }
    glm::vec3 ToVector3() const { return {X, Y, Z}; }
    explicit operator glm::vec3() const { return ToVector3(); }
    std::string ToString() const;
    // Shifts the flat hash up by another 8 bits: (1, 2, 3) gives 258 << 8 = 66048, and with Z
    // 66051.
    int GetHashCode() const { return Z ^ (Point2(X, Y).GetHashCode() << 8); }
};

// The constants are defined out here because a class is still incomplete inside its own body and
// cannot be constructed there.
inline constexpr Point2 Point2::Left{-1, 0};
inline constexpr Point2 Point2::Right{1, 0};
inline constexpr Point2 Point2::Up{0, 1};
inline constexpr Point2 Point2::Down{0, -1};
inline constexpr Point2 Point2::Zero{0, 0};
// An ordinary value, the largest int on each axis: it can be compared with, but adding a positive
// amount to it overflows.
inline constexpr Point2 Point2::Infinity{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};

inline constexpr Point3 Point3::Left{-1, 0, 0};
inline constexpr Point3 Point3::Right{1, 0, 0};
inline constexpr Point3 Point3::Up{0, 1, 0};
inline constexpr Point3 Point3::Down{0, -1, 0};
inline constexpr Point3 Point3::Front{0, 0, 1};
inline constexpr Point3 Point3::Back{0, 0, -1};
inline constexpr Point3 Point3::Zero{0, 0, 0};
inline constexpr Point3 Point3::Infinity{Point2::Infinity.X, Point2::Infinity.X, Point2::Infinity.X};

} // namespace Vornhalt::InCommon
