/*
 * Builds a Score in one pass over the statements of its text. Sections and phrases are laid end to
 * end and played into the parts as soon as they are read, so an instrument, pattern, key or model
 * section has to come before whatever uses it. The lines of a section are first gathered by
 * keyword, which lets one section borrow from another, and then become notes or sweeps. Notes are
 * sorted once everything has been read.
 */
#include "bake/score/ScoreReader.h"

#include "bake/score/Key.h"

#include <algorithm>

namespace Bake {
namespace {

struct ControlRange {
    Control control;
    double least, most;
};

// AddSweep holds each written value to these bounds. The filters' lower bound of 10 also keeps the
// logarithm that the mixdown takes of a frequency finite.
const std::map<std::string, ControlRange> controls = {{"volume", {Control::Volume, silentDecibels, 12}},
                                                      {"lowpass", {Control::Lowpass, 10, 20000}},
                                                      {"highpass", {Control::Highpass, 10, 20000}}};

/// The lines of a section by their first word, which is how a section that is like another replaces them.
using Lines = std::map<std::string, Statement>;

/// The degree, counted from 0, of the latest chord at `tick`; the tonic before any.
int ChordAt(const Pattern& chords, int tick) {
    // The first chord after `tick`, so the one before it is in force. A chord that starts exactly
    // at `tick` already counts.
    const auto next = std::ranges::upper_bound(chords.steps, tick, {}, &Step::tick);
    if (next == chords.steps.begin())
        return 0;
    const Step& chord = *std::prev(next);
    // Chords are written 1 to 7 and used from 0, so the symbol 5 gives 4. Any other symbol fails
    // at the chord's own place.
    return chord.place.Integer({&chord.symbol, 1}, 1, 7) - 1;
}

// Good for one score: Read moves the result out of the reader, which is why ReadScore makes a new
// one for each call.
class ScoreReader {
public:
    Score Read(std::string_view text, const std::filesystem::path& file) {
        score.place = {file.string(), 1};
        for (const Statement& statement : ReadStatements(text, file)) {
            // Skipped before KeepWords, so an edit to a chart or mask leaves `soundWords` as it
            // was.
            if (statement.Keyword() == "chart" || statement.Keyword() == "mask") {
                score.chartStatements.push_back(statement);
                continue;
            }
            ReadStatement(statement);
            KeepWords(statement);
        }
        // Also true when there are no parts at all, so a score without instruments fails here too.
        if (std::ranges::all_of(score.parts, [](const Part& part) { return part.notes.empty(); }))
            score.place.Fail("the score plays nothing");
        for (Part& part : score.parts)
            std::ranges::stable_sort(part.notes, {},
                                     [](const Note& note) { return std::pair(note.tick, note.pitch); });
        return std::move(score);
    }

private:
    // Takes the words depth first, with one space between them and one line per statement.
    // Comments and spacing are already gone, so changing those alone does not change the result.
    void KeepWords(const Statement& statement) {
        score.soundWords += fmt::format("{}\n", fmt::join(statement.words, " "));
        for (const Statement& child : statement.children)
            KeepWords(child);
    }

    void ReadStatement(const Statement& statement) {
        const std::string& keyword = statement.Keyword();
        if (keyword == "instrument")
            ReadInstrument(statement);
        else if (keyword == "pattern")
            patterns.Define(statement);
        else if (keyword == "section")
            ReadSection(statement);
        else if (keyword == "phrase")
            ReadPhrase(statement);
        else
            ReadProperty(statement);
    }

    void ReadProperty(const Statement& statement) {
        const std::string& keyword = statement.Keyword();
        const auto number = [&](double least, double most) {
            return statement.place.Number(statement.Word(1, "a number"), least, most);
        };
        if (keyword == "tempo")
            score.tempo = number(30, 400);
        else if (keyword == "swing")
            score.swing = number(0, 0.5);
        else if (keyword == "key")
            key = Key(statement);
        else if (keyword == "loop")
            score.loops = true;
        else if (keyword == "loudness")
            score.loudness = number(-40, -8);
        else if (keyword == "peak")
            score.peak = number(-40, 0);
        else if (keyword == "reverb")
            score.reverbSeconds = number(0.1, 8);
        else if (keyword == "echo")
            score.echoBeats = number(0.05, 4);
        else if (keyword == "preview")
            score.previewStart = score.SectionNamed(statement.Word(1, "a section"), statement.place).start;
        else
            statement.place.Fail("unknown statement \"{}\"", keyword);
        // Only the statements handled here refuse children. The error points at the first indented
        // line, not at the keyword.
        if (!statement.children.empty())
            statement.children.front().place.Fail("\"{}\" takes no indented lines", keyword);
    }

    /// Naming an instrument again changes it, which is how a score adjusts one from a kit.
    void ReadInstrument(const Statement& statement) {
        const std::string& name = statement.Word(1, "a name");
        // A new part is added before any reference into `score.parts` is taken, because growing
        // the vector may move its elements.
        if (std::ranges::none_of(score.parts, [&](const Part& part) { return part.instrument.name == name; }))
            score.parts.push_back({{.name = name}});

        Settings settings(statement, 2);
        Instrument& instrument = PartNamed(name, statement.place).instrument;
        // Copies every setting of the model, its name included, so the name is put back below.
        // This comes before Configure so that settings on this line are applied on top of the
        // copy.
        if (const std::optional<std::string> model = settings.Take("like"))
            instrument = score.PartNamed(*model, statement.place).instrument;
        instrument.name = name;
        instrument.Configure(settings, statement);
    }

    void ReadSection(const Statement& statement) {
        // Asking for the third word first also proves that `words[1]` exists. Four bars become 4 *
        // 3840 = 15360 ticks.
        const int length = statement.place.Integer(statement.Word(2, "its bars"), 1, mostBars) * ticksPerBar;
        Section section{statement.words[1], score.Length(), score.Length() + length};
        Settings settings(statement, 3);
        settings.Take("energy", {&section.energyFrom, &section.energyTo}, 0, 1);
        // Runs before this section is stored, so a section cannot be modelled on itself.
        const Lines lines = LinesOf(statement, settings.Take("like"));
        settings.Finish();
        // The stored lines already include the inherited ones. If B is like A and C is like B, C
        // also gets what B took from A.
        if (!sectionLines.emplace(section.name, lines).second)
            statement.place.Fail("\"{}\" is defined twice", section.name);
        score.sections.push_back(section);

        const auto fill = [&](const Statement& line) {
            return patterns.Read(line.From(1), line.place).Filling(length, line.place);
        };
        // Without a chord line the pattern is empty, and ChordAt then answers with the tonic
        // throughout.
        const Pattern chords = lines.contains("chords") ? fill(lines.at("chords")) : Pattern{};
        // The map goes by name and not by the order written, so notes of different lines may
        // arrive in any order of time. A dot marks a sweep, as in "bass.lowpass"; the chords only
        // steer the other lines and are not played themselves.
        for (const auto& [name, line] : lines) {
            if (name.find('.') != std::string::npos)
                AddSweep(line, section);
            else if (name != "chords")
                Play(line, fill(line), chords, section.start);
        }
    }

    Lines LinesOf(const Statement& section, const std::optional<std::string>& model) const {
        Lines lines;
        for (const Statement& line : section.children)
            if (!lines.emplace(line.Keyword(), line).second)
                line.place.Fail("the section has two lines for \"{}\"", line.Keyword());
        if (model) {
            const Lines& inherited = sectionLines.at(score.SectionNamed(*model, section.place).name);
            // Inserting leaves existing keys alone, so the section's own lines win and only the
            // missing ones are inherited. Those keep the place where they were written, and their
            // errors point there.
            lines.insert(inherited.begin(), inherited.end());
        }
        return lines;
    }

    // Lines of a phrase all start together and are not repeated to fit. Its length is that of the
    // longest: patterns of 1920 and 3840 ticks make a section of 3840. The section has no name,
    // and the next one starts at its end.
    void ReadPhrase(const Statement& statement) {
        Section section{"", score.Length(), score.Length()};
        for (const Statement& line : statement.children) {
            const Pattern pattern = patterns.Read(line.From(1), line.place);
            Play(line, pattern, {}, section.start);
            section.end = std::max(section.end, section.start + pattern.length);
        }
        score.sections.push_back(section);
    }

    void Play(const Statement& line, const Pattern& pattern, const Pattern& chords, int start) {
        Part& part = PartNamed(line.Keyword(), line.place);
        const int octave = static_cast<int>(part.instrument.octave);
        // Steps and chords both count from the start of the section, so the chord is looked up
        // before `start` is added. One step may give several notes, one for each pitch.
        for (const Step& step : pattern.steps)
            for (const int pitch : key.Pitches(step, octave, ChordAt(chords, step.tick)))
                part.notes.push_back({start + step.tick, step.length, pitch, step.velocity});
    }

    void AddSweep(const Statement& line, const Section& section) {
        const std::size_t dot = line.Keyword().find('.');
        const std::string target = line.Keyword().substr(0, dot);
        const auto found = controls.find(line.Keyword().substr(dot + 1));
        if (found == controls.end())
            line.place.Fail("unknown control \"{}\"", line.Keyword());
        // A single dot means no sweep. A section that is like another can thus drop an inherited
        // one, since its own line takes the key.
        if (line.Word(1, "values") == ".")
            return;

        const auto [control, least, most] = found->second;
        Sweep sweep{control, section.start, section.end};
        // The check for a first word above ensures at least one value, which ControlTrack needs
        // when it spaces them out.
        for (const std::string& word : line.From(1))
            sweep.values.push_back(line.place.Number(word, least, most));
        (target == "mix" ? score.mixSweeps : PartNamed(target, line.place).sweeps)
            .push_back(std::move(sweep));
    }

    // Reuses the constant lookup and its error, then turns the element's address into an index to
    // reach it for writing. The reference holds only until `score.parts` grows.
    Part& PartNamed(std::string_view name, const Place& place) {
        return score.parts[&score.PartNamed(name, place) - score.parts.data()];
    }

    Score score;
    // Play uses the key as it stands, so a later key statement changes only what is read after it.
    Key key;
    PatternBook patterns;
    std::map<std::string, Lines> sectionLines;
};

} // namespace

Score ReadScore(std::string_view text, const std::filesystem::path& file) {
    return ScoreReader().Read(text, file);
}

} // namespace Bake
