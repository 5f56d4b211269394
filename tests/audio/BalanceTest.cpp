/*
 * Plays the game's sounds through the mixer and measures the recorded frames: the mean level of a
 * hit against that of the band, and the highest peak of a crowded stretch of play. `LevelOf`
 * empties the recording and measures one sound alone, while the peak test leaves it to grow and
 * judges all of it.
 */
#include "audio/AudioShortcut.h"
#include "audio/song/MusicDefinition.h"
#include "engine/audio/Mixdown.h"
#include "flow/session/GlobalSettings.h"
#include "support/AudioTest.h"

namespace Vornhalt {
namespace {

/// The game's mix at the volumes that a new player has.
class BalanceTest : public Testing::AudioTest {
public:
    /// In the middle of a section with the whole band.
    static constexpr float loudPassage = 45;

    BalanceTest() {
        LoadModule<AudioModule>();
        const Tovrask::GlobalSettings defaults;
        Provider().SetVolume("MasterMixer", "MusicVolume", defaults.MusicVolumeDb());
        Provider().SetVolume("MasterMixer", "SFXVolume", defaults.EffectsVolumeDb());
    }

    /// The mean level, in decibels, of that much of a sound by itself.
    double LevelOf(int nameHash, float from, double seconds) {
        Provider().Play(nameHash, 0, from);
        Step();
        // Drops what was recorded before, so that an earlier sound does not count towards this
        // one's level.
        output.clear();
        RunFor(seconds);
        double energy = 0;
        for (const auto& [left, right] : output)
            energy += (left * left + right * right) / 2;
        // Mean square to decibels: an amplitude of 0.5 throughout gives 0.25, about -6. Silence
        // gives minus infinity.
        const double level = 10 * std::log10(energy / output.size());
        Provider().StopAll();
        RunFor(0.1);
        return level;
    }

    static void Play(std::initializer_list<const char*> names) {
        for (const char* name : names)
            EXPECT_TRUE(Provider().Play(Engine::NameHash(name))) << name;
    }

    std::vector<Engine::StereoFrame>& output = host.Sound().recording;
    Ref<MusicDefinition> song = Engine::Assets::Load<MusicDefinition>("songs/first-light/music");
};

TEST_F(BalanceTest, AHitIsLouderThanTheWholeBand) {
    const double band = LevelOf(song->Song()->NameHash(), loudPassage, 4);
    for (const char* name : {"PickupGood", "Strum", "Cowbell"}) {
        // Just the first 0.05 seconds, since a hit fades and a longer stretch would lower its
        // mean.
        const double lead = LevelOf(Engine::NameHash(name), 0, 0.05) - band;
        // 3 decibels is about twice the band's power.
        EXPECT_GT(lead, 3) << name;
        RecordProperty(name, fmt::format("{:.1f} over {:.1f}", lead, band));
    }
}

TEST_F(BalanceTest, BusyPlayStaysClearOfTheLimiter) {
    Provider().Play(song->Song()->NameHash(), 0, loudPassage);
    Play({"BoostLoop", "StrumHoldLoop"});
    // 64 eighths are 32 beats. A strum falls on every fourth eighth; the two accent pairs each
    // come every 16, 8 apart, so they take turns.
    for (int eighth = 0; eighth < 64; ++eighth) {
        Play({eighth % 4 == 3 ? "Strum" : "PickupGood", "PumpAdd"});
        if (eighth % 16 == 0)
            Play({"Boost", "VO Joys"});
        if (eighth % 16 == 8)
            Play({"LevelUp", "BoostReady"});
        RunFor(song->SecondsPerBeat() / 2);
    }
    float peak = 0;
    for (const auto& [left, right] : output)
        peak = std::max({peak, std::abs(left), std::abs(right)});
    EXPECT_LT(peak, 0.99f * Engine::Mixdown::ceiling);
    RecordProperty("peak", fmt::format("{}", peak));
}

} // namespace
} // namespace Vornhalt
