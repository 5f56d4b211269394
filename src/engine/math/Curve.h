#pragma once

#include <string_view>
#include <vector>

namespace Engine {

/// Tangents are slopes, in value per unit of time. An infinite one holds the value until the next key.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// What a curve does outside its keys.
enum class WrapMode { Clamp, Loop, PingPong };

/// A value over time: cubic Hermite pieces between keys. Without keys it is 0.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys);

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// Reads keys separated by commas, with an optional "loop:" or "pingpong:" in front. A key is "time
    /// value", followed by its two tangents or by the way it is reached from the key before: "linear" (the
    /// default), "ease", "in", "out", "step", or "smooth" for a key that the curve flows through. Throws
    /// `std::invalid_argument`.
    static Curve Parse(std::string_view text);

    float Evaluate(float time) const;

    /// In the order of their times.
    const std::vector<Keyframe>& Keys() const { return keys; }
    /// The time of the last key.
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    /// Gives the new key's index, or -1 (adding nothing) when a key has that time already.
    int AddKey(const Keyframe& key);
    /// The same, smoothing the tangents of the new key and its neighbours.
    int AddKey(float time, float value);

    /// Gives the key one tangent on both sides: the mean of the slopes to its neighbours.
    void SmoothTangents(int index);

    WrapMode wrapMode = WrapMode::Clamp;

private:
    std::vector<Keyframe> keys;
};

} // namespace Engine
