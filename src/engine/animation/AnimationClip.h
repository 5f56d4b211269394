#pragma once

#include "engine/animation/Motion.h"
#include "engine/content/Asset.h"

namespace Engine {

/// A motion that stands by itself, for a `ClipPlayer` or to be shared between states.
class AnimationClip final : public Asset {
public:
    void Describe(Fields& fields) override;

    /// In seconds.
    float Length() const { return motion.Length(); }

    Motion motion;
};

} // namespace Engine
