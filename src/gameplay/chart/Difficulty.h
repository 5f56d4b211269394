#pragma once

namespace Vornhalt {

/// The values are stored and index arrays, which is why the easiest comes last.
enum class Difficulty { Easy, Medium, Hard, Beginner, numDifficulties };

inline constexpr int difficultyCount = static_cast<int>(Difficulty::numDifficulties);

} // namespace Vornhalt
