#pragma once

#include "bake/score/Pattern.h"

#include <array>

namespace Bake {

/// A tonic and a scale: turns the symbols of a pattern into pitches.
class Key {
public:
    Key() = default;
    /// From "key F# minor".
    explicit Key(const Statement& statement);

    /// The MIDI note numbers that a step plays in an octave (4 starts at middle C), over the chord that is
    /// built on the scale degree `chord`, counted from 0.
    std::vector<int> Pitches(const Step& step, int octave, int chord) const;

private:
    /// Semitones above the tonic; degrees count from 0 and may lie in any octave.
    int Semitones(int degree) const;
    std::vector<int> Intervals(const Step& step, int chord) const;
    std::vector<int> CloseVoicing(int chord, std::initializer_list<int> degrees) const;

    int tonic = 0;
    std::array<int, 7> scale{0, 2, 4, 5, 7, 9, 11};
};

} // namespace Bake
