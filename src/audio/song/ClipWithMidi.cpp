/*
 * Pairs a sound with an optional MIDI file and parses that file on demand into a sequence that
 * copies of the clip share.
 */
#include "audio/song/ClipWithMidi.h"

#include "audio/items/AudioItem.h"
#include "engine/content/Fields.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/media/MediaError.h"
#include "engine/media/MidiSequence.h"

namespace Vornhalt {

void ClipWithMidi::Describe(Engine::Fields& fields) {
    fields("audioItem", audioItem);
    fields("midiAsset", midiAsset);
}

// Tells of the asset, not of the parse, so midiSequence can be null even when this is true.
bool ClipWithMidi::HasMidi() const {
    return bool(midiAsset);
}

void ClipWithMidi::LoadMidi() {
    // Does nothing after a success; a failed parse is tried again on the next call.
    if (!midiAsset || midiSequence)
        return;
    try {
        midiSequence = std::make_shared<Engine::MidiSequence>(Engine::MidiSequence::Parse(midiAsset->bytes));
    } catch (const Engine::MediaError& error) {
        // The music plays all the same; only the visuals that follow it stay still.
        Engine::Log::Error("{}: {}; the music plays without its signals", midiAsset->file, error.what());
    }
}

} // namespace Vornhalt
