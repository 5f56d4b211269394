#pragma once

#include <filesystem>
#include <fmt/format.h>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Bake {

/// A line of a score, for error messages.
struct Place {
    std::string file;
    int line = 0;

    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
        throw std::runtime_error(
            fmt::format("{}:{}: {}", file, line, fmt::format(format, std::forward<Args>(args)...)));
    }

    /// The number that `text` spells, which must lie in the range.
    double Number(std::string_view text, double least, double most) const;
    int Integer(std::string_view text, int least, int most) const;
};

/// The words of one line, with the lines indented under it.
struct Statement {
    Place place;
    std::vector<std::string> words;
    std::vector<Statement> children;

    const std::string& Keyword() const { return words.front(); }
    /// Fails, saying that `what` is missing, when the line is too short.
    const std::string& Word(std::size_t index, std::string_view what) const;
    std::span<const std::string> From(std::size_t index) const;
};

/// Splits text into statements. Each `use` is replaced by the kit that it names, relative to `file`.
std::vector<Statement> ReadStatements(std::string_view text, const std::filesystem::path& file);

/// The `name=value` words that end a statement. Each is taken once; `Finish` rejects what is left.
class Settings {
public:
    Settings(const Statement& statement, std::size_t firstWord);

    std::optional<std::string> Take(const std::string& name);
    /// Leaves `value` as it is when the setting is absent.
    void Take(const std::string& name, double& value, double least, double most);
    /// The same for numbers joined by commas.
    void Take(const std::string& name, std::initializer_list<double*> parts, double least, double most);
    void Finish() const;

private:
    Place place;
    std::map<std::string, std::string> values;
};

} // namespace Bake
