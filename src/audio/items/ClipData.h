#pragma once

#include "framework/Vocabulary.h"

namespace Engine {
class AudioClip;
class AudioMixerGroup;
class Fields;
} // namespace Engine

namespace Vornhalt::Modules::AudioModules {

/// One clip of an audio item.
struct ClipData {
    void Describe(Engine::Fields& fields);

    Ref<Engine::AudioClip> AudioClip;
    /// Not used for playing: every clip goes to its item's group.
    Ref<Engine::AudioMixerGroup> OutputGroup;
};

} // namespace Vornhalt::Modules::AudioModules
