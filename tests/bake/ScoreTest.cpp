/*
 * Checks the way from score text to notes, from the same text to the words that identify its
 * sound, and from a score to a MIDI file of signals. The cache is tested by itself with a recipe
 * and a function that makes the file. Parsing is judged by a compact string of the notes played,
 * so that pitch, start and length are compared at once; faults are judged by the file, line and
 * reason in the message.
 */
#include "bake/Cache.h"
#include "bake/SignalFile.h"
#include "bake/score/ScoreReader.h"
#include "engine/core/Files.h"
#include "engine/media/MidiSequence.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

/// Three lines, so that what a test adds starts on line 4.
const std::string head = "key A minor\ninstrument tone octave=3\n  sine\n";

/// Each note as "sixteenth:pitch+sixteenths".
std::string Played(const std::string& text) {
    constexpr int sixteenth = ticksPerBeat / 4;
    // The shared head is put in front of the text, and just the first part is read, so a case
    // shows the notes of one instrument.
    const Score score = ReadScore(head + text, "test.score");
    std::string played;
    for (const Note& note : score.parts.front().notes)
        played += fmt::format("{}:{}+{} ", note.tick / sixteenth, note.pitch, note.length / sixteenth);
    return played;
}

TEST(BakeScore, LaysOutPatternsInKeyAndTime) {
    // In A minor at octave 3, degree 1 is pitch 57. In the first case 5' is 64 + 12 = 76, 7,+ is
    // 67 - 12 + 1 = 56, and 9_ is 71 - 1 = 70. In the fifth, p fills one bar of 16 sixteenths and
    // the dot rests for another, so p*2 starts at 32 and 48.
    const std::pair<const char*, const char*> cases[] = {
        {"phrase\n  tone /16 1-.3 5'7,+ /4 9_", "0:57+2 3:60+1 4:76+1 5:56+1 6:70+4 "},
        {"phrase\n  tone /8 [15]-x # a comment", "0:57+4 0:64+4 4:57+2 "},
        {"section a 2\n  chords /1 4 6\n  tone /2 ac", "0:62+8 8:69+8 16:53+8 24:60+8 "},
        {"section a 1\n  chords /1 7\n  tone /1 T", "0:55+16 0:59+16 0:62+16 "},
        {"pattern p /2 1.\nsection a 4\n  tone p . p*2", "0:57+8 32:57+8 48:57+8 "},
        {"section a 1\n  chords /1 1\n  tone /1 a\nsection b 1 like=a\n  chords /1 3", "0:57+16 16:60+16 "},
    };
    for (const auto& [text, played] : cases)
        EXPECT_EQ(Played(text), played) << text;
}

TEST(BakeScore, ErrorsNameFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"tempi 120", "test.score:4: unknown statement \"tempi\""},
        {"tempo nan", "test.score:4: \"nan\" is not a number"},
        {"key H minor", "test.score:4: unknown tonic"},
        {"use missing", "test.score:4: there is no kit"},
        {"instrument b\n  saw lowpas=300", "test.score:5: unknown setting \"lowpas\""},
        {"instrument b\n  saw env=1,2", "test.score:5: \"env\" takes 4"},
        {"pattern p /4 1234 |\n  123 |", "test.score:5: the bar line stands after 7 beats"},
        {"pattern p /4 .-", "test.score:4: - follows no note"},
        {"pattern p /1 z\nsection a 1\n  tone p", "test.score:4: unknown note \"z\""},
        {"section a 4\n  tone /1 123", "test.score:5: a line of 3 bars does not fill a section of 4"},
        {"section a 1\n  drum /1 x", "test.score:5: unknown instrument \"drum\""},
        {"section a 1\n  tone riff", "test.score:5: unknown pattern \"riff\""},
        {"section a 1 like=b", "test.score:4: unknown section \"b\""},
        {"section a 1\n  tone .", "test.score:1: the score plays nothing"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { Played(text); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
}

TEST(BakeScore, OnlyWhatIsHeardChangesTheRecipeOfTheSound) {
    const Testing::TemporaryFolder folder;
    const auto recipe = [&](const std::string& kit, const std::string& more) {
        folder.Write("band.kit", kit);
        return ReadScore("use band\nphrase\n  tone /4 1\n" + more, folder.Path() / "a.score").soundWords;
    };
    // A comment, a mask and a chart alter no sample, so they must not cause the sound to be made
    // again. Another layer in the kit does, although the score's own text stays the same.
    EXPECT_EQ(recipe(head, ""), recipe(head, "# words\nmask m /4 n\nchart a\n  hard tone m"));
    EXPECT_NE(recipe(head, ""), recipe(head + "  saw", ""));
    // Here the kit uses itself, which has to end in an error and not in endless reading.
    EXPECT_THAT([&] { recipe("use band", ""); }, ThrowsMessage<std::runtime_error>(HasSubstr("circle")));
}

TEST(BakeCache, MakesEachRecipeOnceAndKeepsNoFailure) {
    const Testing::TemporaryFolder folder;
    const auto file = folder.Path() / "sound.wav";
    const auto make = [&](const std::filesystem::path& cache, const char* recipe, const std::string& bytes) {
        MakeOnce(folder.Path() / cache, recipe, {file}, [&] {
            folder.Write("sound.wav", bytes);
            // The file is already written when the failure comes, so a half-made file lies in
            // place. The next call with the same recipe must still run the function and give
            // "first".
            if (bytes == "half")
                throw std::runtime_error("failed");
        });
        return Engine::ReadFile(file);
    };
    EXPECT_THROW(make("cache", "a", "half"), std::runtime_error);
    EXPECT_EQ(make("cache", "a", "first"), "first");
    EXPECT_EQ(make("cache", "b", "second"), "second");
    // The function would have written "third"; getting "first" back shows that the result was
    // restored from the cache over the "second" that lay there.
    EXPECT_EQ(make("cache", "a", "third"), "first");
    // The cache path leads through a regular file, so no folder can be made there. The sound is
    // made all the same, just not kept.
    EXPECT_EQ(make("sound.wav/unusable", "a", "fourth"), "fourth");
}

TEST(BakeSignals, EveryStrokeIsAChangeOnItsSwungTick) {
    const Score score = ReadScore("tempo 125\nswing 0.25\ninstrument keys signal=chord\n  saw\n"
                                  "section a 1 energy=1,1\n  keys /16 TT!.. /4 ..T",
                                  "test.score");
    const auto midi = Engine::MidiSequence::Parse(MakeSignalFile(score));
    ASSERT_EQ(midi.tracks.size(), 1u);
    EXPECT_EQ(midi.division, 960);
    // A MIDI tempo is given in microseconds a beat: 60000000 / 125 = 480000.
    EXPECT_EQ(midi.tracks[0][0],
              (Engine::MidiEvent{.kind = Engine::MidiEvent::Kind::Tempo, .number = 0x51, .value = 480000}));

    std::vector<std::pair<int, int>> chord;
    int tick = 0;
    for (const Engine::MidiEvent& event : midi.tracks[0]) {
        // Times in a track are steps from the event before, so the events that are skipped below
        // must be added up too.
        tick += event.deltaTicks;
        if (event.number == 64)
            chord.emplace_back(tick, event.value);
    }
    // A sixteenth is 960 / 4 = 240 ticks, and the swing delays the second one by 0.25 * 240 = 60,
    // to 300. The first stroke still ends at 240, so the value drops to 0 between the two and the
    // second shows as a change. The accent raises 102 to 127.
    EXPECT_THAT(chord, ElementsAre(Pair(0, 102), Pair(240, 0), Pair(300, 127), Pair(480, 0), Pair(2880, 102),
                                   Pair(3840, 0)));
}

} // namespace
} // namespace Bake
