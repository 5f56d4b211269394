#pragma once

#include "engine/math/Curve.h"

namespace Engine {
class Fields;
}

namespace Vornhalt::Modules::AudioModules {

/// An item's pitch and its place in space. The curves run over the distance as a share of `MaxDistance`.
struct AudioItemSoundSetting {
    AudioItemSoundSetting();
    void Describe(Engine::Fields& fields);

    float StereoPan = 0;
    /// Each playback draws its pitch between the two.
    float MinPitch = 1;
    float MaxPitch = 1;
    float MinDistance = 1;
    float MaxDistance = 500;
    Engine::Curve Volume;
    /// How far the volume follows the distance: by default not at all.
    Engine::Curve Spatial = Engine::Curve::Linear(0, 0, 1, 0);

    // The mixer has no such effects, so these are not heard.
    float DopplerLevel = 1;
    Engine::Curve Spread = Engine::Curve::Linear(0, 0, 1, 0);
    Engine::Curve Reverb = Engine::Curve::Linear(0, 1, 1, 1);
};

} // namespace Vornhalt::Modules::AudioModules
