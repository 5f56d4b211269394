/*
 * Reads the step notation of the score into patterns, which are timed steps with a total length in
 * ticks. StepReader goes through the letters, moving the end of its pattern on as it adds or
 * lengthens steps. PatternBook keeps patterns by name and builds a line either from steps written
 * in place or from names put end to end. Filling then repeats such a line until it covers a
 * section.
 */
#include "bake/score/Pattern.h"

#include <utility>

namespace Bake {
namespace {

constexpr float accentVelocity = 1;
constexpr float ghostVelocity = 0.45f;

/// Reads steps letter by letter, over any number of lines.
class StepReader {
public:
    // May be called again for further lines: the step length, the pattern and the notes that a
    // mark applies to carry over, so a line can begin with "-" to prolong the last note of the
    // line before. Brackets may span words but must close within one call.
    void Read(std::span<const std::string> words, const Place& place) {
        for (const std::string& word : words) {
            if (word.starts_with('/'))
                SetStepLength(word, place);
            else if (stepLength == 0)
                place.Fail("steps begin with their length, such as /16");
            else
                for (const char letter : word)
                    ReadLetter(letter, place);
        }
        if (inBrackets)
            place.Fail("[ is not closed");
    }

    Pattern pattern;

private:
    void SetStepLength(std::string_view word, const Place& place) {
        const int perBar = place.Integer(word.substr(1), 1, 256);
        // Steps have whole numbers of ticks, so the bar must divide evenly.
        if (ticksPerBar % perBar != 0)
            place.Fail("a bar cannot be split into {} steps", perBar);
        stepLength = ticksPerBar / perBar;
    }

    void ReadLetter(char letter, const Place& place) {
        switch (letter) {
        case '|':
            // A bar line adds no time. It only checks that the steps so far make whole bars.
            if (pattern.length % ticksPerBar != 0)
                place.Fail("the bar line stands after {:g} beats", double(pattern.length) / ticksPerBeat);
            break;
        case '.':
            // After a rest nothing sounds: the index is that of a step not yet added, so a mark
            // that comes next fails in Sounding.
            firstSounding = pattern.steps.size();
            pattern.length += stepLength;
            break;
        case '-':
            // Prolongs all notes of a chord, whereas the marks for pitch and velocity below change
            // only the one written last.
            for (Step& step : Sounding(letter, place))
                step.length += stepLength;
            pattern.length += stepLength;
            break;
        case '[':
            firstSounding = pattern.steps.size();
            inBrackets = true;
            break;
        case ']':
            if (!std::exchange(inBrackets, false))
                place.Fail("] closes nothing");
            // The notes in brackets share one tick, and the time they take is added once, here.
            pattern.length += stepLength;
            break;
        case '\'':
            Sounding(letter, place).back().semitones += 12;
            break;
        case ',':
            Sounding(letter, place).back().semitones -= 12;
            break;
        case '+':
            ++Sounding(letter, place).back().semitones;
            break;
        case '_':
            --Sounding(letter, place).back().semitones;
            break;
        case '!':
            Sounding(letter, place).back().velocity = accentVelocity;
            break;
        case '?':
            Sounding(letter, place).back().velocity = ghostVelocity;
            break;
        default:
            // Any other letter is accepted as a note; Key rejects unknown symbols once pitches are
            // asked for.
            AddStep(letter, place);
        }
    }

    void AddStep(char symbol, const Place& place) {
        pattern.steps.push_back(
            {.tick = pattern.length, .length = stepLength, .symbol = symbol, .place = place});
        // Within brackets the next note must start at the same tick, and `firstSounding` has to
        // stay at the first note of the chord.
        if (inBrackets)
            return;
        firstSounding = pattern.steps.size() - 1;
        pattern.length += stepLength;
    }

    // The latest note, or all notes of the latest chord. Never empty, so callers may use `back()`.
    // The view is into `pattern.steps` and is invalid once a step is added.
    std::span<Step> Sounding(char mark, const Place& place) {
        if (firstSounding == pattern.steps.size())
            place.Fail("{} follows no note", mark);
        return std::span(pattern.steps).subspan(firstSounding);
    }

    int stepLength = 0;
    std::size_t firstSounding = 0;
    bool inBrackets = false;
};

} // namespace

void Pattern::Append(const Pattern& other) {
    for (Step step : other.steps) {
        // Moves the step from the other pattern's time to this one's, which is why `length` grows
        // only after the loop.
        step.tick += length;
        steps.push_back(std::move(step));
    }
    length += other.length;
}

// The pattern must not have a length of 0; Define and Read reject those. A pattern of 2 bars fills
// a section of 8 by being repeated four times, but does not fill one of 7.
Pattern Pattern::Filling(int ticks, const Place& place) const {
    if (ticks % length != 0)
        place.Fail("a line of {:g} bars does not fill a section of {:g}", double(length) / ticksPerBar,
                   double(ticks) / ticksPerBar);
    Pattern filled;
    while (filled.length < ticks)
        filled.Append(*this);
    return filled;
}

void PatternBook::Define(const Statement& statement) {
    const std::string& name = statement.Word(1, "a name");
    StepReader reader;
    reader.Read(statement.From(2), statement.place);
    // The same reader goes on, so the lines beneath continue the pattern without having to repeat
    // the step length.
    for (const Statement& line : statement.children)
        reader.Read(line.words, line.place);
    if (reader.pattern.length == 0)
        statement.place.Fail("\"{}\" has no steps", name);
    if (!patterns.emplace(name, std::move(reader.pattern)).second)
        statement.place.Fail("\"{}\" is defined twice", name);
}

Pattern PatternBook::Read(std::span<const std::string> words, const Place& place) const {
    static const Pattern silentBar{.length = ticksPerBar};
    Pattern row;
    if (!words.empty() && words.front().starts_with('/')) {
        StepReader reader;
        reader.Read(words, place);
        row = std::move(reader.pattern);
        // The words have been read as steps, so the loop over names must find none.
        words = {};
    }
    for (const std::string_view word : words) {
        // "verse*4" stands for the pattern "verse" four times. Without a star, `substr` takes the
        // whole word and it is played once.
        const std::size_t star = word.find('*');
        const std::string_view name = word.substr(0, star);
        const auto found = patterns.find(name);
        if (found == patterns.end() && name != ".")
            place.Fail("unknown pattern \"{}\"", name);
        const int times = star == word.npos ? 1 : place.Integer(word.substr(star + 1), 1, mostBars);
        // "." is a bar of silence and need not be in the book, so `found` may be used only for
        // other names.
        for (int i = 0; i < times; ++i)
            row.Append(name == "." ? silentBar : found->second);
    }
    // Judged by length, not by the number of steps, so that a line of silence passes.
    if (row.length == 0)
        place.Fail("the line has no steps");
    return row;
}

} // namespace Bake
