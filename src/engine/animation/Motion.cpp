/*
 * Reads written tracks and events into `Motion`. Each attribute of a `<Track>` other than `path`
 * and `by` becomes a track of its own. Its text is cut at colons into prefixes and keys, the keys
 * at commas, and each key at spaces. For every number of the value one curve is then written out
 * as text and given to `Curve::Parse`. Errors go through the element that holds the text, so that
 * they point to where it was written.
 */
#include "engine/animation/Motion.h"

#include "engine/content/Fields.h"

#include <fmt/format.h>

namespace Engine {
namespace {

/// A key as written: "time value... approach".
struct Key {
    std::string_view time;
    std::vector<float> values;
    std::string_view approach;
};

// A key that stands alone has no time and gets time 0, so "0.5" is the value 0.5 at 0, whereas in
// "0 0.5, 2 1" the first word of each key is its time.
Key ParseKey(std::string_view text, bool isAlone, const Element& source) {
    std::vector<std::string_view> words = SplitTrimmed(text);
    const auto isFlag = [](std::string_view word) { return word == "true" || word == "false"; };
    Key key{"0"};
    if (!isAlone) {
        key.time = words.front();
        words.erase(words.begin());
    }
    // The last word counts as the approach only if it is no number and another word is left for
    // the value. A lone "true" therefore stays a value.
    if (words.size() > 1 && !ParseNumber<float>(words.back())) {
        key.approach = words.back();
        words.pop_back();
    }
    if (words.empty())
        source.Fail(fmt::format("The key \"{}\" needs a time and a value", text));

    if (words.front().starts_with('#')) {
        const Color color = ReadValue<Color>(source.WithText(fmt::format("{}", fmt::join(words, " "))));
        key.values = {color.r, color.g, color.b, color.a};
    } else if (words.size() == 1 && isFlag(words.front())) {
        key.values = {words.front() == "true" ? 1.f : 0.f};
        // A flag has nothing between 0 and 1, so this replaces any approach that was written.
        key.approach = "step";
    } else {
        for (const std::string_view word : words)
            key.values.push_back(ReadValue<float>(source.WithText(word)));
    }
    return key;
}

std::vector<Curve> ParseCurves(std::string_view text, std::string_view wrap, const Element& source) {
    const std::vector<std::string_view> written = SplitTrimmed(text, ",");
    if (written.empty())
        ContentReader::FailValue(source, "a value or keys");
    std::vector<Key> keys;
    // Starting at 1 means that there is at least one curve, on which `Motion::Length` relies when
    // it takes the first.
    std::size_t width = 1;
    for (const std::string_view key : written) {
        keys.push_back(ParseKey(key, written.size() == 1, source));
        width = std::max(width, keys.back().values.size());
    }

    std::vector<Curve> curves;
    for (std::size_t part = 0; part < width; ++part) {
        std::string curve(wrap);
        // A key with a single number gives it to every curve. "0 0, 1 2 4" has width 2 and becomes
        // "0 0 ,1 2 ," and "0 0 ,1 4 ,". Any other difference in width is an error.
        for (const auto& [time, values, approach] : keys) {
            if (values.size() != 1 && values.size() != width)
                source.Fail(fmt::format("The keys of {} differ in how many numbers they have", source.name));
            curve += fmt::format("{} {} {},", time, values[values.size() == 1 ? 0 : part], approach);
        }
        try {
            curves.push_back(Curve::Parse(curve));
        } catch (const std::invalid_argument& error) {
            source.Fail(error.what());
        }
    }
    return curves;
}

// What follows the last colon is the keys. "add" and "times" before it set the mode, and any other
// prefix is put back with its colon in front of each curve's text, for `Curve::Parse` to judge.
void ParseKeys(MotionTrack& track) {
    std::vector<std::string_view> pieces = Split(track.source.text, ":");
    std::string wrap;
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
        const std::string_view prefix = Trim(pieces[i]);
        if (prefix == "add")
            track.mode = MotionTrack::Mode::Add;
        else if (prefix == "times")
            track.mode = MotionTrack::Mode::Multiply;
        else
            wrap.append(prefix).append(":");
    }
    track.curves = ParseCurves(pieces.empty() ? "" : pieces.back(), wrap, track.source);
}

} // namespace

/// Each `<Track>` adds one track for each of its properties.
template <>
struct FieldTraits<std::vector<MotionTrack>> {
    static void Read(std::vector<MotionTrack>& tracks, const Element& element, ContentReader&) {
        if (!element.children.empty() || !Trim(element.text).empty())
            element.Fail("A track has only attributes");
        const Element* path = element.Attribute("path");
        const Element* parameter = element.Attribute("by");
        for (const Element& property : element.attributes) {
            // Compared by address, since both point into this same list of attributes.
            if (&property == path || &property == parameter)
                continue;
            MotionTrack track{path ? path->text : ".", property};
            track.parameter = parameter ? NameHash(parameter->text) : noNameHash;
            ParseKeys(track);
            tracks.push_back(std::move(track));
        }
    }
};

/// Each `<Event>` adds one.
template <>
struct FieldTraits<std::vector<MotionEvent>> {
    static void Read(std::vector<MotionEvent>& events, const Element& element, ContentReader&) {
        const Element* time = element.Attribute("time");
        MotionEvent event{time ? std::optional(ReadValue<float>(*time)) : std::nullopt,
                          element.RequiredAttribute("call")};
        // With the call required and the time optional, any further attribute makes the count
        // differ.
        if (element.attributes.size() != (time ? 2 : 1) || !element.children.empty())
            element.Fail("An event has only a time and a call");
        std::string& call = event.call.text;
        // A colon counts as the end of a path only before the parenthesis: "Play(a:b)" has them at
        // 6 and 4 and becomes ".:Play(a:b)". With neither present both searches give `npos`, which
        // is equal, so a bare "Play" gets the prefix too.
        if (call.find(':') >= call.find('('))
            call.insert(0, ".:");
        events.push_back(std::move(event));
    }
};

void Motion::Describe(Fields& fields) {
    fields("length", length);
    fields("loop", loop);
    fields("Track", tracks);
    fields("Event", events);
}

float Motion::Length() const {
    float end = 0;
    // Tracks that follow a parameter are left out, because their keys are not in seconds. The
    // first curve will do for the others, as all curves of a track are written with the same key
    // times.
    for (const MotionTrack& track : tracks)
        if (track.parameter == noNameHash)
            end = std::max(end, track.curves.front().EndTime());
    for (const MotionEvent& event : events)
        end = std::max(end, event.time.value_or(0));
    // A given length wins even when it is shorter than the keys, and a negative one becomes 0.
    return std::max(0.f, length.value_or(end));
}

} // namespace Engine
