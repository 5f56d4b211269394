/*
 * Evaluates, builds and parses curves made of keys with a slope on either side. Evaluation first
 * wraps the time into the span of the keys, then finds the two keys around it and blends them.
 * Both need the keys sorted by time: the constructor sorts them, parsing insists on rising times,
 * and adding inserts in place. Parsing works in passes, since a tangent can depend on keys that
 * come later in the text.
 */
#include "engine/math/Curve.h"

#include "engine/core/Strings.h"
#include "engine/math/Scalar.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Engine {
namespace {

float Slope(const Keyframe& from, const Keyframe& to) {
    return (to.value - from.value) / (to.time - from.time);
}

// Needs `from` to be strictly earlier than `to`, since it divides by the time between them.
float Interpolate(const Keyframe& from, const Keyframe& to, float time) {
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent))
        return from.value;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // The smooth step is the Hermite piece with flat ends, and the second term adds the tangents.
    // From (0, 0) to (2, 4) with both tangents 2, `t` = 0.25 gives 0.625 + 0.375 = 1, which is on
    // the straight line.
    return SmoothStep(from.value, to.value, t) +
           span * t * rest * (from.outTangent * rest - to.inTangent * t);
}

/// The tangents at both ends of a piece, as multiples of its slope.
struct Approach {
    std::string_view name;
    float leaving;
    float arriving;
};
// With 0 and 3 the piece reduces to the cube of `t`, so "in" has covered 0.125 of the way at half
// time; "out" mirrors it. The factors of "smooth" are provisional, as `Parse` replaces that key's
// tangents at the end.
constexpr Approach approaches[] = {
    {"linear", 1, 1}, {"smooth", 1, 1}, {"ease", 0, 0}, {"in", 0, 3}, {"out", 3, 0}};

struct WrittenKey {
    Keyframe key;
    std::string_view approach; ///< Empty when the tangents are given.
};

WrittenKey ParseKey(std::string_view text) {
    const std::vector<std::string_view> words = SplitTrimmed(text);
    const auto number = [&](std::size_t index) {
        const std::optional<float> value =
            index < words.size() ? ParseNumber<float>(words[index]) : std::nullopt;
        // The limit of four words is tested here because both returns below call this, so a longer
        // key cannot slip through.
        if (!value || std::isnan(*value) || words.size() > 4)
            throw std::invalid_argument(fmt::format("\"{}\" is not a key of a curve", text));
        return *value;
    };
    if (words.size() == 4)
        return {{number(0), number(1), number(2), number(3)}};
    return {{number(0), number(1)}, words.size() == 3 ? words[2] : "linear"};
}

void ShapePiece(WrittenKey& from, WrittenKey& to) {
    // Written as a negation so that equal times fail too; they would make `Slope` divide by zero.
    if (!(to.key.time > from.key.time))
        throw std::invalid_argument("The keys of a curve must be in the order of their times");
    // An infinite tangent on the arriving side is enough for `Interpolate` to hold the earlier
    // value.
    if (to.approach == "step") {
        to.key.inTangent = std::numeric_limits<float>::infinity();
        return;
    }
    const std::string_view name = to.approach.empty() ? "linear" : to.approach;
    const auto approach = std::ranges::find(approaches, name, &Approach::name);
    if (approach == std::end(approaches))
        throw std::invalid_argument(fmt::format("\"{}\" is not a way to reach a key", name));
    const float slope = Slope(from.key, to.key);
    // Tangents given as numbers stay as written; only the side of a key without them is shaped.
    if (!from.approach.empty())
        from.key.outTangent = approach->leaving * slope;
    if (!to.approach.empty())
        to.key.inTangent = approach->arriving * slope;
}

} // namespace

Curve::Curve(std::vector<Keyframe> keys) : keys(std::move(keys)) {
    // Keys at the same time keep their given order, which makes a jump from the first one's value
    // to the last one's.
    std::ranges::stable_sort(this->keys, {}, &Keyframe::time);
}

Curve Curve::Constant(float value) {
    return Curve({{0, value}});
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Equal times would make the slope divide by zero.
    if (startTime == endTime)
        return Constant(startValue);
    const float slope = Slope({startTime, startValue}, {endTime, endValue});
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return Curve({{startTime, startValue}, {endTime, endValue}});
}

Curve Curve::Parse(std::string_view text) {
    Curve curve;
    if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
        const std::string_view mode = Trim(text.substr(0, colon));
        if (mode != "loop" && mode != "pingpong")
            throw std::invalid_argument(fmt::format("\"{}\" is neither loop nor pingpong", mode));
        curve.wrapMode = mode == "loop" ? WrapMode::Loop : WrapMode::PingPong;
        text.remove_prefix(colon + 1);
    }

    std::vector<WrittenKey> written;
    for (const std::string_view key : SplitTrimmed(text, ","))
        written.push_back(ParseKey(key));
    for (std::size_t i = 1; i < written.size(); ++i)
        ShapePiece(written[i - 1], written[i]);
    for (const WrittenKey& entry : written)
        curve.keys.push_back(entry.key);
    // Runs once all keys are in place, since each mean needs the neighbour on either side.
    for (int i = 0; i < std::ssize(written); ++i)
        if (written[i].approach == "smooth")
            curve.SmoothTangents(i);
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    const float start = keys.front().time;
    const float length = keys.back().time - start;
    // Keys that span no time cannot be wrapped, as `Repeat` divides by the length. With keys from
    // 0 to 2, time 2.5 becomes 0.5 in a loop and 1.5 in ping-pong.
    if (wrapMode != WrapMode::Clamp && length > 0)
        time = start +
               (wrapMode == WrapMode::Loop ? Repeat(time - start, length) : PingPong(time - start, length));

    // The first key later than the time, so the piece before it always has a length above 0, even
    // among keys with equal times.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin())
        return keys.front().value;
    return next == keys.end() ? keys.back().value : Interpolate(next[-1], *next, time);
}

int Curve::AddKey(const Keyframe& key) {
    const auto place = std::ranges::lower_bound(keys, key.time, {}, &Keyframe::time);
    if (place != keys.end() && place->time == key.time)
        return -1;
    const auto index = static_cast<int>(place - keys.begin());
    keys.insert(place, key);
    return index;
}

int Curve::AddKey(float time, float value) {
    const int index = AddKey(Keyframe{time, value});
    // The neighbours' slopes have changed as well, so their tangents are overwritten, including
    // any set by hand.
    if (index >= 0)
        for (int i = std::max(0, index - 1); i <= index + 1 && i < std::ssize(keys); ++i)
            SmoothTangents(i);
    return index;
}

void Curve::SmoothTangents(int index) {
    Keyframe& key = keys.at(index);
    float sum = 0;
    int count = 0;
    for (const int neighbour : {index - 1, index + 1}) {
        if (neighbour >= 0 && neighbour < std::ssize(keys) && keys[neighbour].time != key.time) {
            sum += Slope(key, keys[neighbour]);
            ++count;
        }
    }
    // The mean ignores how far away the neighbours are: slopes of 2 and 0 give 1. A lone key
    // becomes flat.
    key.inTangent = key.outTangent = count > 0 ? sum / count : 0;
}

} // namespace Engine
