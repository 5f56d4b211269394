/*
 * Reads the score's chart statements in order into one Passage per section. Mask statements fill a
 * book of patterns that later charts draw on, so a mask has to come before its use. Each other
 * statement gives a passage its kind, manoeuvres, star sets and a line for each difficulty it
 * names. Positions are written in bars of the section and stored as ticks of the whole score.
 */
#include "bake/chart/Passage.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <cmath>

namespace Bake {
namespace {

class PassageReader {
public:
    explicit PassageReader(const Score& score) : score(score) {}

    std::vector<Passage> Read() {
        for (const Statement& statement : score.chartStatements) {
            if (statement.Keyword() == "mask")
                masks.Define(statement);
            else
                passages.push_back(ReadPassage(statement));
        }
        // ReadPassage accepts sections in order alone, so the count of passages is also the index
        // of the first section left without a chart.
        if (passages.size() < score.sections.size())
            score.place.Fail("the section \"{}\" has no chart", score.sections[passages.size()].name);
        // The move empties the member, so a reader serves for one call.
        return std::move(passages);
    }

private:
    Passage ReadPassage(const Statement& statement) {
        const Section& section = score.SectionNamed(statement.Word(1, "a section"), statement.place);
        // The section's place in the score must equal the number of passages read so far: after
        // two charts, index 2 is next. A repeated or skipped section fails here. The subtraction
        // needs a reference into `score.sections`, not to a copy.
        if (static_cast<std::size_t>(&section - score.sections.data()) != passages.size())
            statement.place.Fail("there is one chart for each section, in the order of the sections");

        Passage passage{statement.place, {section.start, section.end}};
        Settings settings(statement, 2);
        SetKind(passage, settings.Take("play"));
        ReadManoeuvres(passage, settings);
        // The text stays in a variable because the pieces split from it are views into it.
        const std::string stars = settings.Take("stars").value_or("");
        for (const std::string_view bars : Engine::SplitTrimmed(stars, ","))
            passage.starSets.push_back(ReadBars(passage, bars));

        std::vector<Statement> lines;
        if (const std::optional<std::string> model = settings.Take("like")) {
            if (!linesBySection.contains(*model))
                statement.place.Fail("\"{}\" has no chart yet", *model);
            lines = linesBySection.at(*model);
        }
        settings.Finish();
        // The chart's own lines come after those of its model, and ReadLine lets a later line
        // replace an earlier one of the same difficulty. All are read anew, so that the masks fill
        // this section's length.
        lines.insert(lines.end(), statement.children.begin(), statement.children.end());
        for (const Statement& line : lines)
            ReadLine(passage, line);
        // The inherited lines are stored too, so a model can itself have a model. Storing them
        // last means that a chart cannot name itself.
        linesBySection[section.name] = std::move(lines);
        return passage;
    }

    void SetKind(Passage& passage, const std::optional<std::string>& name) const {
        if (!name) {
            // Without a kind the passage carries on that of the one before and is not marked as
            // opening a section; naming the same kind again does open one.
            if (passages.empty())
                passage.place.Fail("the first chart says what to play, such as play=List");
            passage.kind = passages.back().kind;
            return;
        }
        constexpr std::array kinds{ModeType::List, ModeType::Bounce, ModeType::Freefly};
        const auto kind = std::ranges::find(kinds, *name, KindName);
        if (kind == kinds.end())
            passage.place.Fail("unknown kind of section \"{}\"", *name);
        passage.kind = *kind;
        passage.opensSection = true;
    }

    void ReadManoeuvres(Passage& passage, Settings& settings) const {
        const std::pair<const char*, EntityType> kinds[] = {{"left", EntityType::PickupTurnLeft},
                                                            {"right", EntityType::PickupTurnRight},
                                                            {"jump", EntityType::PickupJump}};
        // This groups the manoeuvres by kind, not by time, so whoever needs them in order has to
        // sort them.
        for (const auto& [name, color] : kinds) {
            const std::string positions = settings.Take(name).value_or("");
            for (const std::string_view position : Engine::SplitTrimmed(positions, ","))
                passage.manoeuvres.push_back({ReadOnset(passage, position), color});
        }
    }

    /// "4:3" is the third beat of the passage's fourth bar.
    int ReadOnset(const Passage& passage, std::string_view position) const {
        const std::vector<std::string_view> numbers = Engine::Split(position, ":");
        if (numbers.size() != 2)
            passage.place.Fail("\"{}\" is not of the form bar:beat", position);
        // Beats count from 1 and may be fractions: 2.5 lies one and a half beats into the bar. The
        // limit stays below 5, where the next bar would begin.
        const double beat = passage.place.Number(numbers[1], 1, 4.99);
        const int tick =
            StartOfBar(passage, numbers[0]) + static_cast<int>(std::lround((beat - 1) * ticksPerBeat));
        if (std::ranges::none_of(score.parts, [&](const Part& part) { return OnsetAt(part, tick); }))
            passage.place.Fail("rule \"onset\": nothing starts to sound at {}", position);
        return tick;
    }

    // The last bar is included: "3-4" covers two bars, and "3" alone covers one because front and
    // back are then the same. "4-3" ends where it starts and is refused.
    static TickRange ReadBars(const Passage& passage, std::string_view bars) {
        const std::vector<std::string_view> numbers = Engine::Split(bars, "-");
        const TickRange range{StartOfBar(passage, numbers.front()),
                              StartOfBar(passage, numbers.back()) + ticksPerBar};
        if (numbers.size() > 2 || range.end <= range.start)
            passage.place.Fail("\"{}\" is not a range of bars, such as 3-4", bars);
        return range;
    }

    // Bars count from 1 within the passage, so bar 3 starts two bars after the passage does.
    static int StartOfBar(const Passage& passage, std::string_view number) {
        const auto [start, end] = passage.ticks;
        return start + (passage.place.Integer(number, 1, (end - start) / ticksPerBar) - 1) * ticksPerBar;
    }

    void ReadLine(Passage& passage, const Statement& statement) const {
        const auto level = std::ranges::find(levelNames, statement.Keyword());
        if (level == levelNames.end())
            statement.place.Fail("unknown difficulty \"{}\"", statement.Keyword());

        ChartLine line{statement.place};
        // The order of the names matters: where several parts start a note on one step, the
        // charter takes the first.
        for (const std::string_view name : Engine::Split(statement.Word(1, "an instrument"), "+"))
            line.parts.push_back(&score.PartNamed(name, line.place));
        const auto [start, end] = passage.ticks;
        // The pattern starts out empty but as long as the score before this passage, so the
        // appended steps land on ticks of the whole score, as OnsetAt expects.
        Pattern mask{.length = start};
        mask.Append(masks.Read(statement.From(2), line.place).Filling(end - start, line.place));
        line.mask = std::move(mask.steps);
        passage.lines[level - levelNames.begin()] = std::move(line);
    }

    const Score& score;
    PatternBook masks;
    std::vector<Passage> passages;
    // By section name, the statements that each chart so far was read from, for `like` to copy.
    std::map<std::string, std::vector<Statement>> linesBySection;
};

} // namespace

std::vector<Passage> ReadPassages(const Score& score) {
    return PassageReader(score).Read();
}

// A binary search, so the notes must be in order of tick. Of several on one tick it gives the
// last, and null when there is none. The pointer leads into the part's own list and lasts as long
// as that stays unchanged.
const Note* OnsetAt(const Part& part, int tick) {
    const auto notes = std::ranges::equal_range(part.notes, tick, {}, &Note::tick);
    return notes.empty() ? nullptr : &notes.back();
}

} // namespace Bake
