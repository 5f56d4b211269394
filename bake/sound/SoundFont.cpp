/*
 * Plays one note at a time through a FluidSynth synthesizer that the first call of Play creates
 * and later calls share. Play picks the program, starts the key on channel 0, renders into the
 * caller's audio, then silences the channel and renders what is left into a buffer that is
 * dropped. That last step readies the shared synthesizer for the next note, so two calls must not
 * overlap.
 */
#include "bake/sound/SoundFont.h"

#include <fluidsynth.h>

namespace Bake {
namespace {

constexpr int drumBank = 128;
constexpr int velocity = 110;
/// FluidSynth starts notes only between blocks of this many frames.
constexpr std::size_t blockFrames = 64;

} // namespace

struct SoundFont::Synthesizer {
    explicit Synthesizer(const std::filesystem::path& file) {
        fluid_settings_setnum(settings.get(), "synth.sample-rate", sampleRate);
        fluid_settings_setnum(settings.get(), "synth.gain", 1);
        fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
        for (const char* unwanted : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"})
            fluid_settings_setint(settings.get(), unwanted, 0);
        synth.reset(new_fluid_synth(settings.get()));
        font = synth ? fluid_synth_sfload(synth.get(), file.c_str(), 0) : FLUID_FAILED;
        if (font == FLUID_FAILED)
            throw std::runtime_error("Cannot load the sound font " + file.string());
    }

    void Render(std::span<Frame> audio) {
        // Left goes to offset 0 and right to offset 1 of the same buffer, both in steps of 2
        // floats, which requires a Frame to be just its left and right float.
        fluid_synth_write_float(synth.get(), static_cast<int>(audio.size()), audio.data(), 0, 2, audio.data(),
                                1, 2);
    }

    // Must stay declared before `synth`: members are destroyed in reverse, and FluidSynth needs
    // the settings until the synthesizer is gone.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{new_fluid_settings(),
                                                                                 delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth{nullptr, delete_fluid_synth};
    int font = FLUID_FAILED;
};

SoundFont::SoundFont(std::filesystem::path file) : file(std::move(file)) {}

SoundFont::~SoundFont() = default;

void SoundFont::Play(const Layer& layer, int pitch, Audio& audio) {
    if (!synthesizer)
        synthesizer = std::make_unique<Synthesizer>(file);
    fluid_synth_t* synth = synthesizer->synth.get();
    const bool isDrum = layer.drum >= 0;
    const int key = static_cast<int>(isDrum ? layer.drum : pitch + layer.shift);
    const int program = static_cast<int>(layer.program);
    if (fluid_synth_program_select(synth, 0, synthesizer->font, isDrum ? drumBank : 0, program) != FLUID_OK ||
        fluid_synth_noteon(synth, 0, key, velocity) != FLUID_OK)
        layer.place.Fail("the sound font cannot play key {} of program {}", key, program);

    const std::size_t frames = audio.size();
    // Rendering whole blocks lets the next note start without delay: 100 frames grow to 128, and
    // 128 to 192. The second resize cuts the surplus.
    audio.resize((frames / blockFrames + 1) * blockFrames);
    synthesizer->Render(audio);
    audio.resize(frames);

    fluid_synth_all_sounds_off(synth, 0);
    Frame lastOfTheNote[2 * blockFrames];
    synthesizer->Render(lastOfTheNote);
}

} // namespace Bake
