/*
 * Breaks score text into statements, and reads the typed values and settings within them. Every
 * statement keeps the file and line it came from, also when it was pulled in from a kit, so that a
 * failure found much later can still name its origin. Settings are used in three steps: the
 * constructor collects them, Take removes those that are known, and Finish complains about the
 * rest.
 */
#include "bake/score/Statement.h"

#include "engine/core/Files.h"
#include "engine/core/Strings.h"

namespace Bake {
namespace {

// The score itself is at depth 0, so a chain of eight kits is read and a `use` inside the eighth
// fails. This is what ends a circle of kits.
constexpr int deepestUse = 8;

std::vector<std::string> WordsBeforeComment(std::string_view line) {
    std::vector<std::string> words;
    for (const std::string_view word : Engine::SplitTrimmed(line)) {
        // Only a '#' at the start of a word begins a comment, so a word such as F# stays whole.
        if (word.starts_with('#'))
            break;
        words.emplace_back(word);
    }
    return words;
}

void Append(std::vector<Statement>& statements, std::string_view text, const std::filesystem::path& file,
            int depth) {
    Place place{file.string()};
    bool takesChildren = false;
    for (const std::string_view line : Engine::Split(text, "\n")) {
        // Counted before empty lines are skipped, so the numbers match the file.
        ++place.line;
        Statement statement{place, WordsBeforeComment(line)};
        // Dropping these also guarantees that Keyword finds a first word.
        if (statement.words.empty())
            continue;
        if (line.starts_with(' ') || line.starts_with('\t')) {
            // True at the top of a file and after a `use`. Without this check the line would join
            // the last statement of another file, or reach into an empty list.
            if (!takesChildren)
                place.Fail("this indented line belongs to nothing");
            // Only the presence of an indent counts, not its depth, so children have no children
            // of their own.
            statements.back().children.push_back(std::move(statement));
            continue;
        }
        takesChildren = statement.Keyword() != "use";
        if (takesChildren) {
            statements.push_back(std::move(statement));
            continue;
        }
        // Relative to the file that holds the `use`: "../kits/drums" in songs/a.txt becomes
        // kits/drums.kit.
        const auto kit = (file.parent_path() / (statement.Word(1, "the kit") + ".kit")).lexically_normal();
        if (!std::filesystem::is_regular_file(kit))
            place.Fail("there is no kit {}", kit.string());
        if (depth == deepestUse)
            place.Fail("the kits use each other in a circle");
        Append(statements, Engine::ReadFile(kit), kit, depth + 1);
    }
}

} // namespace

double Place::Number(std::string_view text, double least, double most) const {
    const std::optional<double> number = Engine::ParseNumber<double>(text);
    // Written as a negated range so that NaN, which fails every comparison, is rejected too.
    if (!number || !(*number >= least && *number <= most))
        Fail("\"{}\" is not a number from {} to {}", text, least, most);
    return *number;
}

int Place::Integer(std::string_view text, int least, int most) const {
    const std::optional<int> number = Engine::ParseNumber<int>(text);
    if (!number || *number < least || *number > most)
        Fail("\"{}\" is not a whole number from {} to {}", text, least, most);
    return *number;
}

const std::string& Statement::Word(std::size_t index, std::string_view what) const {
    if (index >= words.size())
        place.Fail("\"{}\" lacks {}", Keyword(), what);
    return words[index];
}

std::span<const std::string> Statement::From(std::size_t index) const {
    // An index past the end gives an empty span instead of an invalid one. The span points into
    // this statement's words.
    return std::span(words).subspan(std::min(index, words.size()));
}

std::vector<Statement> ReadStatements(std::string_view text, const std::filesystem::path& file) {
    std::vector<Statement> statements;
    Append(statements, text, file, 0);
    return statements;
}

Settings::Settings(const Statement& statement, std::size_t firstWord) : place(statement.place) {
    for (const std::string& word : statement.From(firstWord)) {
        // Splits at the first '=', so any further ones belong to the value.
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos)
            place.Fail("\"{}\" is not of the form name=value", word);
        if (!values.emplace(word.substr(0, equals), word.substr(equals + 1)).second)
            place.Fail("\"{}\" is set twice", word.substr(0, equals));
    }
}

std::optional<std::string> Settings::Take(const std::string& name) {
    // Taking the entry out of the map is what lets Finish see only names that nobody asked for. A
    // second Take of the same name finds nothing.
    auto entry = values.extract(name);
    return entry ? std::optional(std::move(entry.mapped())) : std::nullopt;
}

void Settings::Take(const std::string& name, double& value, double least, double most) {
    Take(name, {&value}, least, most);
}

void Settings::Take(const std::string& name, std::initializer_list<double*> parts, double least,
                    double most) {
    const std::optional<std::string> text = Take(name);
    if (!text)
        return;
    const std::vector<std::string_view> numbers = Engine::Split(*text, ",");
    // The count must match exactly: "energy=0.2,0.9" fills two values, while "energy=0.2" fails
    // there.
    if (numbers.size() != parts.size())
        place.Fail("\"{}\" takes {} number(s)", name, parts.size());
    for (std::size_t i = 0; i < numbers.size(); ++i)
        *parts.begin()[i] = place.Number(numbers[i], least, most);
}

void Settings::Finish() const {
    if (!values.empty())
        place.Fail("unknown setting \"{}\"", values.begin()->first);
}

} // namespace Bake
