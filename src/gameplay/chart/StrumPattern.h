#pragma once

#include "gameplay/chart/Difficulty.h"
#include "gameplay/chart/Strum.h"

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Vornhalt {

/// The notes of one difficulty, shared by those who hold them; null when the chart has no such list.
using StrumList = std::shared_ptr<std::vector<Strum>>;

/// The notes of each difficulty. Copying the value shares its lists; only `Copy` duplicates them.
class StrumPattern {
public:
    /// The names of the lists in a chart's file, in the order of `Difficulty`.
    static constexpr std::string_view listNames[difficultyCount] = {"_easy", "_medium", "_hard", "_beginner"};

    /// Whether all four lists are there.
    bool IsValid() const;

    /// Whatever is not a difficulty gives the list of `Hard`.
    const StrumList& GetStrums(Difficulty difficulty) const;
    /// The same for reading, with a missing list as an empty one.
    std::span<const Strum> Notes(Difficulty difficulty) const;
    /// Stores nothing for what is not a difficulty.
    void SetStrums(Difficulty difficulty, StrumList notes);
    void SetStrums(Difficulty difficulty, std::vector<Strum> notes);

    StrumPattern Copy() const;
    void OffsetAllStrumsInTime(double offset);

    /// None when they are equal, or else the first difference. It looks no further than a missing list.
    static std::optional<std::string> IsEqual(const StrumPattern& a, const StrumPattern& b);
    /// One plain note for each time.
    static std::vector<Strum> ToStrum(std::span<const double> times, StrumType type);

    void Describe(Engine::Fields& fields);

private:
    std::array<StrumList, difficultyCount> lists;
};

} // namespace Vornhalt
