/*
 * Gives an item's sound settings their default volume curve and lists each setting by name for the
 * engine's fields.
 */
#include "audio/items/AudioItemSoundSetting.h"

#include "engine/content/Fields.h"

namespace Vornhalt::Modules::AudioModules {

// Each doubling of the distance about halves the volume: with a `MaxDistance` of 500, 2 units give
// 0.5 and 4 give 0.25.
AudioItemSoundSetting::AudioItemSoundSetting()
    : Volume({{0, 1},
              {0.004f, 0.5f},
              {0.008f, 0.25f},
              {0.016f, 0.125f},
              {0.032f, 0.063f},
              {0.064f, 0.031f},
              {0.128f, 0.016f},
              {0.256f, 0.008f},
              {0.5f, 0.004f},
              {1, 0}}) {
    // The first and last keys keep their tangents; only keys 1 to 8 are smoothed.
    for (int key = 1; key + 1 < std::ssize(Volume.Keys()); ++key)
        Volume.SmoothTangents(key);
}

void AudioItemSoundSetting::Describe(Engine::Fields& fields) {
    fields("StereoPan", StereoPan);
    fields("MinPitch", MinPitch);
    fields("MaxPitch", MaxPitch);
    fields("DopplerLevel", DopplerLevel);
    fields("MinDistance", MinDistance);
    fields("MaxDistance", MaxDistance);
    fields("Volume", Volume);
    fields("Spatial", Spatial);
    fields("Spread", Spread);
    fields("Reverb", Reverb);
}

} // namespace Vornhalt::Modules::AudioModules
