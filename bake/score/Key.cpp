/*
 * Turns the symbol of a step into MIDI note numbers. The constructor reads the tonic and the
 * scale; Pitches then asks Intervals for distances from the tonic and moves them to the key and
 * octave. Digits are degrees of the scale, a to e single notes of the current chord, T and S whole
 * chords, and x the tonic itself.
 */
#include "bake/score/Key.h"

#include <algorithm>

namespace Bake {
namespace {

constexpr int degreesPerOctave = 7;
constexpr int semitonesPerOctave = 12;
/// Chords from this degree up have their root under the tonic, which keeps a bass line within an octave.
constexpr int firstLowRoot = 4;
/// Whole chords are folded into the octave that starts this many semitones under the tonic.
constexpr int voicingFloor = 3;

const std::map<std::string, std::array<int, 7>> scales = {
    {"major", {0, 2, 4, 5, 7, 9, 11}},    {"minor", {0, 2, 3, 5, 7, 8, 10}},
    {"dorian", {0, 2, 3, 5, 7, 9, 10}},   {"phrygian", {0, 1, 3, 5, 7, 8, 10}},
    {"lydian", {0, 2, 4, 6, 7, 9, 11}},   {"mixolydian", {0, 2, 4, 5, 7, 9, 10}},
    {"harmonic", {0, 2, 3, 5, 7, 8, 11}},
};

// In C++ the remainder of a negative value is not positive, hence the second step: -1 with a
// period of 7 gives 6.
int Wrap(int value, int period) {
    return (value % period + period) % period;
}

} // namespace

Key::Key(const Statement& statement) {
    const std::string& name = statement.Word(1, "a tonic");
    // The position of a letter in this string is its distance from C in semitones, the spaces
    // being the black keys: D is 2, E 4, F 5. "F#" becomes 5 + 1 = 6 and "Cb" becomes -1.
    const std::size_t natural = std::string_view("C D EF G A B").find(name.front());
    const std::string accidental = name.substr(1);
    if (natural == std::string_view::npos || (!accidental.empty() && accidental != "#" && accidental != "b"))
        statement.place.Fail("unknown tonic \"{}\"", name);
    tonic = static_cast<int>(natural) + (accidental == "#") - (accidental == "b");

    const auto found = scales.find(statement.Word(2, "a scale"));
    if (found == scales.end())
        statement.place.Fail("unknown scale \"{}\"", statement.words[2]);
    scale = found->second;
}

std::vector<int> Key::Pitches(const Step& step, int octave, int chord) const {
    std::vector<int> pitches = Intervals(step, chord);
    for (int& pitch : pitches) {
        // C in octave 4 is (4 + 1) * 12 = 60, which is middle C.
        pitch += (octave + 1) * semitonesPerOctave + tonic + step.semitones;
        if (pitch < 0 || pitch > 127)
            step.place.Fail("the note {} is out of range in octave {}", step.symbol, octave);
    }
    return pitches;
}

int Key::Semitones(int degree) const {
    const int inOctave = Wrap(degree, degreesPerOctave);
    // Subtracting `inOctave` first makes the division exact for negative degrees too. In major,
    // degree -1 wraps to 6, which is 11 semitones, and (-1 - 6) / 7 takes off an octave: -1.
    return scale[inOctave] + (degree - inOctave) / degreesPerOctave * semitonesPerOctave;
}

std::vector<int> Key::Intervals(const Step& step, int chord) const {
    // Chord 4 becomes degree -3, in major 5 semitones under the tonic instead of 7 above it.
    const int root = chord < firstLowRoot ? chord : chord - degreesPerOctave;
    if (step.symbol >= '1' && step.symbol <= '9')
        return {Semitones(step.symbol - '1')};
    // Chords are stacked on every second degree: a is the root, b the third, c the fifth.
    if (step.symbol >= 'a' && step.symbol <= 'e')
        return {Semitones(root + 2 * (step.symbol - 'a'))};
    switch (step.symbol) {
    case 'x':
        return {0};
    case 'T':
        return CloseVoicing(chord, {0, 2, 4});
    case 'S':
        return CloseVoicing(chord, {0, 2, 4, 6});
    default:
        step.place.Fail("unknown note \"{}\"", step.symbol);
    }
}

std::vector<int> Key::CloseVoicing(int chord, std::initializer_list<int> degrees) const {
    std::vector<int> intervals;
    // Brings each note into the range from -3 to 8. In major, T on chord 4 starts as 7, 11 and 14
    // and becomes 7, -1 and 2, which is why sorting follows.
    for (const int degree : degrees)
        intervals.push_back(Wrap(Semitones(chord + degree) + voicingFloor, semitonesPerOctave) -
                            voicingFloor);
    std::ranges::sort(intervals);
    return intervals;
}

} // namespace Bake
