/*
 * Turns short scores written as text into audio and measures what comes out: the peak within a
 * span of seconds, the loudness of the whole, the length in frames. The loudness meter is first
 * checked against a tone computed here, because a later test relies on it to judge a finished mix.
 */
#include "bake/sound/Mixdown.h"

#include "bake/score/ScoreReader.h"
#include "bake/sound/Loudness.h"
#include "bake/sound/SoundFont.h"

#include <gtest/gtest.h>
#include <numbers>

namespace Bake {
namespace {

Audio Mix(const std::string& text) {
    SoundFont font(SOUND_FONT);
    return MixDown(ReadScore(text, "test.score"), font);
}

float PeakBetween(const Audio& audio, double from, double to) {
    return Peak(std::span(audio).subspan(ToFrames(from), ToFrames(to - from)));
}

TEST(BakeSound, MeasuresTheReferenceToneAndIgnoresPauses) {
    Audio audio(ToFrames(40));
    EXPECT_FALSE(MeasureLoudness(audio));
    // Only the first 20 s get the tone. If the silent half counted, the mean power would halve and
    // the result would fall by 3 dB to about -26.
    for (std::size_t i = 0; i < audio.size() / 2; ++i)
        audio[i] =
            Frame{1, 1} * (Gain(-23) * static_cast<float>(std::sin(2000 * std::numbers::pi * ToSeconds(i))));
    EXPECT_NEAR(MeasureLoudness(audio).value(), -23, 0.1);
}

TEST(BakeSound, NotesStartOnTheirFrameHoweverLateInTheSong) {
    // The font's own attack takes a few milliseconds.
    const std::pair<std::string, double> cases[] = {{"square env=0,1,1,0.01", 1.0 / sampleRate},
                                                    {"font drum=37", 0.005}};
    for (const auto& [layer, slack] : cases) {
        const Audio audio = Mix("tempo 127\npeak -1\ninstrument a\n  " + layer +
                                "\npattern p /16 ...x /4 ...\nsection s 12\n  a .*11 p");
        // Eleven bars of rest are 44 beats, and the x is the fourth sixteenth, 0.75 beats further:
        // 44.75 * 60 / 127 = 21.14 s.
        const double time = (11 * 4 + 0.75) * 60 / 127;
        EXPECT_LT(PeakBetween(audio, 0, time - 1.0 / sampleRate), 1e-6) << layer;
        EXPECT_GT(PeakBetween(audio, time, time + 2 * slack), 0.1) << layer;
    }
}

TEST(BakeSound, ASpikyMixReachesItsLoudnessUnderTheCeiling) {
    const Audio audio =
        Mix("instrument pad\n  saw lowpass=900\ninstrument tick level=-27\n  noise env=0,0.01,0,0.01\n"
            "section s 2\n  pad /1 T\n  tick /2 x");
    EXPECT_NEAR(MeasureLoudness(audio).value(), -14, 0.3);
    EXPECT_NEAR(Peak(audio), Gain(-2), 1e-4);
}

TEST(BakeSound, KicksDuckAndSweepsActOnlyInTheirSection) {
    const Audio audio = Mix(
        "peak 0\ninstrument kick signal=kick level=-60\n  sine\ninstrument tone duck=0.8\n  sine hertz=4000\n"
        "section a 1\n  tone /1 x\n  kick /4 .x..\n"
        "section b 1\n  tone /1 x\n  tone.lowpass 400\nsection c 1\n  tone /1 x");
    // A bar lasts 2 s, so the sections start at 0, 2 and 4 s and the kick falls at 0.5 s. A duck
    // of 0.8 leaves 0.2 of the level; a lowpass at a tenth of the tone's 4000 Hz leaves about
    // 0.01.
    const float open = PeakBetween(audio, 0.2, 0.4);
    EXPECT_NEAR(PeakBetween(audio, 0.5, 0.51) / open, 0.2, 0.03);
    EXPECT_NEAR(PeakBetween(audio, 3, 3.2) / open, 0.01, 0.003);
    EXPECT_NEAR(PeakBetween(audio, 5, 5.2) / open, 1, 0.05);
}

TEST(BakeSound, ALoopIsWholeBarsLongAndRingsOnIntoItsStart) {
    const Audio audio = Mix("loop\npeak 0\ninstrument a gate=2\n  sine hertz=101\nsection s 1\n  a /4 ...x");
    ASSERT_EQ(audio.size(), ToFrames(2));
    EXPECT_GT(PeakBetween(audio, 0, 0.1), 0.7);
    EXPECT_NEAR(audio.back().left, audio.front().left, 0.02);
}

} // namespace
} // namespace Bake
