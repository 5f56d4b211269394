#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

/// Whole numbers that the device remembers by key, in "preferences.txt" in the data folder. Changes are
/// written atomically at the end of their update.
namespace Engine::Preferences {

inline constexpr std::string_view fileName = "preferences.txt";

using Values = std::map<std::string, int, std::less<>>;

/// What the text of the file holds: a key and a number a line.
struct Read {
    Values values;
    /// False when some line is not a key and a number; those lines are left out.
    bool isWhole = true;
};
Read Parse(std::string_view text);

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
/// A key is one word.
void SetInt(std::string_view key, int value);
void Remove(std::string_view key);

/// Writes the changes now. A failure is logged, gives false and leaves the file as it was.
bool Save();

} // namespace Engine::Preferences
