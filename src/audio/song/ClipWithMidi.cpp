#include "audio/song/ClipWithMidi.h"

#include "audio/items/AudioItem.h"
#include "engine/content/Fields.h"
#include "engine/content/TextAsset.h"
#include "engine/media/MidiSequence.h"

namespace Vornhalt {

void ClipWithMidi::Describe(Engine::Fields& fields) {
    fields("audioItem", audioItem);
    fields("midiAsset", midiAsset);
}

bool ClipWithMidi::HasMidi() const {
    return bool(midiAsset);
}

void ClipWithMidi::LoadMidi() {
    if (midiAsset && !midiSequence)
        midiSequence = std::make_shared<Engine::MidiSequence>(Engine::MidiSequence::Parse(midiAsset->bytes));
}

} // namespace Vornhalt
