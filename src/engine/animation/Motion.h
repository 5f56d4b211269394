#pragma once

#include "engine/content/Element.h"
#include "engine/core/NameHash.h"
#include "engine/math/Curve.h"

#include <optional>

namespace Engine {

class Fields;

/// The keys of one property of one object.
struct MotionTrack {
    /// What the keys mean beside the value that the property has at rest.
    enum class Mode { Replace, Add, Multiply };

    std::string path;
    /// Its name is the property, and it knows where it was written.
    Element source;
    /// One for each number of the property, or one for them all.
    std::vector<Curve> curves;
    Mode mode = Mode::Replace;
    /// The parameter whose value stands in for the time, if any.
    int parameter = noNameHash;
};

struct MotionEvent {
    /// None stands for the end.
    std::optional<float> time;
    /// "path:Method(argument)", from the animated object.
    Element call;
};

/// What a clip or an animator's state plays. docs/content/animation.md shows how it is written.
struct Motion {
    std::vector<MotionTrack> tracks;
    std::vector<MotionEvent> events;
    std::optional<float> length;
    bool loop = false;

    void Describe(Fields& fields);

    /// In seconds: as given, or else up to the last key or event.
    float Length() const;
};

} // namespace Engine
