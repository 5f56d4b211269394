/*
 * Evaluates, measures and cuts paths of cubic Bezier curves that are stored as one list of points.
 * A lookup beyond the list's end wraps round to its start. Lengths are sums of short chords, and
 * the searches for a split position build on them. SplitBeizerToFixedLength puts these together:
 * it measures a curve, finds where to cut it, and goes on with the rest, while it keeps the
 * rotations in step with the nodes.
 */
#include "world/track/spline/BezierHelper.h"

#include <stdexcept>

namespace Vornhalt::BezierHelper {
namespace {

constexpr int chordCount = 100;
// A curve has its start and two handles to itself, and its end is the next one's start, so offsets
// go up in threes.
constexpr int pointsPerNode = 3;

template <class T>
T Wrapped(std::span<const T> list, int index) {
    return list[index % list.size()];
}

/// All zero where there is no such curve.
std::array<glm::vec3, 4> CurveAt(Path path, int offset) {
    // Wrapped takes the index modulo the unsigned size, so it must get neither a negative index
    // nor an empty list. With 6 points, the curve at offset 3 consists of points 3, 4, 5 and 0.
    if (offset < 0 || path.empty())
        return {};
    return {Wrapped(path, offset), Wrapped(path, offset + 1), Wrapped(path, offset + 2),
            Wrapped(path, offset + 3)};
}

float Chord(glm::vec3 from, glm::vec3 to) {
    const float length = glm::distance(from, to);
    // A NaN counts as no length, so that one bad point does not spoil the whole sum.
    return std::isnan(length) ? 0 : length;
}

/// Leaves only what lies beyond `t` of a curve in the path.
std::array<glm::vec3, 6> CutOffStart(std::vector<glm::vec3>& path, float t, int offset) {
    std::array<glm::vec3, 6> parts = SplitBezier(path, t, offset);
    // The last three parts are the split point and the remaining handles. They replace the curve's
    // first three points, while its end at offset + 3 stays.
    std::copy(parts.begin() + pointsPerNode, parts.end(), path.begin() + offset);
    return parts;
}

} // namespace

glm::vec3 CubicDerivative(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t) {
    const float u = 1 - t;
    return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

glm::vec3 CubicPositionInPath(Path path, int offset, float t) {
    const auto [p0, p1, p2, p3] = CurveAt(path, offset);
    return CubicPositionInPath(p0, p1, p2, p3, t);
}

glm::vec3 CubicDerivative(Path path, int offset, float t) {
    const auto [p0, p1, p2, p3] = CurveAt(path, offset);
    return CubicDerivative(p0, p1, p2, p3, Engine::Clamp01(t));
}

glm::vec3 CatmullRom(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t) {
    const glm::vec3 linear = p2 - p0;
    const glm::vec3 square = 2.f * p0 - 5.f * p1 + 4.f * p2 - p3;
    const glm::vec3 cube = -p0 + 3.f * p1 - 3.f * p2 + p3;
    // At t = 0 this is p1, and at t = 1 the terms add up to p2; the outer points only shape the
    // way between.
    return p1 + 0.5f * t * (linear + t * (square + t * cube));
}

glm::quat RotationInPath(std::span<const glm::quat> rotations, int offset, float t) {
    // Here the offset counts rotations, one for each node, and not points as for the positions.
    if (offset < 0 || rotations.empty())
        return Engine::noRotation;
    return Engine::Slerp(Wrapped(rotations, offset), Wrapped(rotations, offset + 1),
                         EaseInOutQuadZeroToOne(t));
}

float EaseInOutQuadZeroToOne(float t) {
    const float s = 2 * t;
    // The halves meet at 0.5; 0.25 gives 0.125 and 0.75 gives 0.875. Past 1 the value falls again,
    // so t should stay within 0..1.
    return s < 1 ? 0.5f * s * s : -0.5f * ((s - 1) * (s - 3) - 1);
}

float EaseInOutQuad(float time, float start, float change, float duration) {
    return start + change * EaseInOutQuadZeroToOne(time / duration);
}

float BeizerApproxLength(Path path, int offset, float fromT, float toT) {
    const auto [p0, p1, p2, p3] = CurveAt(path, offset);
    glm::vec3 previous = CubicPositionInPath(p0, p1, p2, p3, fromT);
    float length = 0;
    for (int i = 1; i <= chordCount; ++i) {
        const glm::vec3 point = CubicPositionInPath(p0, p1, p2, p3, fromT + (toT - fromT) / chordCount * i);
        length += Chord(previous, point);
        previous = point;
    }
    return length;
}

std::array<glm::vec3, 6> SplitBezier(Path path, float t, int offset) {
    // Three points from the offset on are enough, because the fourth may wrap round.
    if (offset < 0 || offset + pointsPerNode > std::ssize(path))
        throw std::out_of_range("The path has no curve at this offset");
    const auto [p0, p1, p2, p3] = CurveAt(path, offset);
    // Repeated interpolation yields the points of both halves. In one dimension, 0, 4, 8, 12 at
    // 0.5 give 0, 2, 4, 6, 8, 10: the first half is 0, 2, 4, 6, and the second 6, 8, 10 with the
    // old end 12, which is not returned.
    const glm::vec3 a = Engine::Lerp(p0, p1, t);
    const glm::vec3 b = Engine::Lerp(p1, p2, t);
    const glm::vec3 c = Engine::Lerp(p2, p3, t);
    const glm::vec3 ab = Engine::Lerp(a, b, t);
    const glm::vec3 bc = Engine::Lerp(b, c, t);
    return {p0, a, ab, Engine::Lerp(ab, bc, t), bc, c};
}

float FindSplitPosition(Path path, float wantedLength, float lengthOfCurve, int offset) {
    constexpr int refinements = 14;
    float t = wantedLength / lengthOfCurve;
    for (int i = 0; i < refinements; ++i)
        t += (wantedLength - BeizerApproxLength(SplitBezier(path, t, offset), 0, 0, 1)) / lengthOfCurve;
    return t;
}

float FindSplitPosition_second(Path path, float wantedLength, int offset) {
    constexpr int lastStep = 98;
    glm::vec3 previous = CubicPositionInPath(path, offset, 0);
    float length = 0;
    for (int step = 1; step <= lastStep; ++step) {
        const glm::vec3 point = CubicPositionInPath(path, offset, float(step) / chordCount);
        const float chord = Chord(previous, point);
        length += chord;
        if (length > wantedLength)
            return (step - (length - wantedLength) / chord) / chordCount;
        previous = point;
    }
    // A length not exceeded by t = 0.98 counts as the whole curve.
    return 1;
}

std::vector<glm::vec3> SplitBeizerToFixedLength(std::vector<glm::vec3> path,
                                                std::vector<glm::quat>& rotations, float wantedLength,
                                                int offset, int rotOffset) {
    if (!(wantedLength > 0) || rotations.empty())
        throw std::invalid_argument("Resampling a path takes a length above 0, and its nodes' rotations");

    std::vector<glm::vec3> result;
    // rotOffset advances with each piece. After a cut it points to the rotation just inserted,
    // which is where the rest of the curve begins; after a short curve it points to the next
    // node's.
    for (; std::ssize(path) - offset >= pointsPerNode; ++rotOffset) {
        const float length = BeizerApproxLength(path, offset, 0, 1);
        const int next = offset + pointsPerNode;
        if (length > wantedLength) {
            const float t = FindSplitPosition(path, wantedLength, length, offset);
            // The path is shortened in place and the offset stays, so the next round measures what
            // is left. At a wanted length of 10, a curve of 25 is cut twice and leaves 5.
            const std::array<glm::vec3, 6> parts = CutOffStart(path, t, offset);
            result.insert(result.end(), parts.begin(), parts.begin() + pointsPerNode);
            const glm::quat rotation = Engine::Slerp(Wrapped<glm::quat>(rotations, rotOffset),
                                                     Wrapped<glm::quat>(rotations, rotOffset + 1), t);
            rotations.insert(rotations.begin() + std::min<int>(rotOffset + 1, rotations.size()), rotation);
        } else if (std::ssize(path) - next >= pointsPerNode) {
            // A short curve keeps its handles, and its end moves along the next one.
            const float missing = wantedLength - length;
            const float nextLength = BeizerApproxLength(path, next, 0, 1);
            // The end node is not copied yet, because the cut below moves it. A next curve that is
            // no longer than the missing length is cut at 1 and shrinks to a point, but keeps its
            // node, so the rotations still match.
            result.insert(result.end(), path.begin() + offset, path.begin() + next);
            CutOffStart(path, nextLength > missing ? FindSplitPosition(path, missing, nextLength, next) : 1,
                        next);
            offset = next;
        } else {
            // The last curve has nothing to borrow from, so it stays short and is appended below.
            break;
        }
    }
    result.insert(result.end(), path.begin() + std::min<int>(offset, path.size()), path.end());
    return result;
}

} // namespace Vornhalt::BezierHelper
