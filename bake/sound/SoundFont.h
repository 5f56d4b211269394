#pragma once

#include "bake/score/Instrument.h"
#include "bake/sound/Audio.h"

#include <memory>

namespace Bake {

/// Plays single notes of a General MIDI sound font through FluidSynth. The file is opened by the first note.
class SoundFont {
public:
    explicit SoundFont(std::filesystem::path file);
    ~SoundFont();

    /// Fills `audio` with the layer's program, the key held throughout: the layer's envelope ends the note.
    void Play(const Layer& layer, int pitch, Audio& audio);

private:
    struct Synthesizer;

    std::filesystem::path file;
    std::unique_ptr<Synthesizer> synthesizer;
};

} // namespace Bake
