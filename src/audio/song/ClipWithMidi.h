#pragma once

#include "framework/Vocabulary.h"

namespace Engine {
class Fields;
struct MidiSequence;
class TextAsset;
} // namespace Engine

namespace Vornhalt {

namespace Modules::AudioModules {
class AudioItem;
}

using SharedMidi = std::shared_ptr<const Engine::MidiSequence>;

/// Music, with the MIDI file that the sync signals follow while it plays.
struct ClipWithMidi {
    void Describe(Engine::Fields& fields);

    bool HasMidi() const;
    /// Parses the file, once it can be. One that cannot be is named in the log, and the sequence stays null.
    void LoadMidi();

    Ref<Modules::AudioModules::AudioItem> audioItem;
    Ref<Engine::TextAsset> midiAsset;
    /// Null until `LoadMidi`.
    SharedMidi midiSequence;
};

} // namespace Vornhalt
