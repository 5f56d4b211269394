/*
 * Keeps one list of notes for each difficulty and reads, replaces, copies, shifts and compares
 * them. The lists are shared pointers, so shifting the notes shows in whatever else holds the same
 * list, while `SetStrums` only swaps this pattern's pointer. A difficulty serves as an index into
 * `lists` once `IsReal` has accepted it.
 */
#include "gameplay/chart/StrumPattern.h"

#include "engine/content/Fields.h"
#include "engine/core/Format.h"

#include <algorithm>

namespace Vornhalt {
namespace {

bool IsReal(Difficulty difficulty) {
    return difficulty >= Difficulty::Easy && difficulty < Difficulty::numDifficulties;
}

std::optional<std::string> FirstDifference(const std::vector<Strum>& a, const std::vector<Strum>& b,
                                           Difficulty difficulty) {
    // Stops at the end of the shorter list, so 3 notes against 5 that begin with the same 3 get
    // past this test and are told apart by size below. Notes are compared exactly, in each of
    // their fields.
    const auto [inA, inB] = std::ranges::mismatch(a, b);
    if (inA != a.end() && inB != b.end())
        return Engine::Format("{0} != {1} in {2} strum index {3}", inA->ToString(), inB->ToString(),
                              difficulty, inA - a.begin());
    if (a.size() != b.size())
        return Engine::Format("{0} notes != {1} notes in {2}", a.size(), b.size(), difficulty);
    return std::nullopt;
}

} // namespace

bool StrumPattern::IsValid() const {
    return std::ranges::all_of(lists, [](const StrumList& list) { return list != nullptr; });
}

const StrumList& StrumPattern::GetStrums(Difficulty difficulty) const {
    return lists[static_cast<int>(IsReal(difficulty) ? difficulty : Difficulty::Hard)];
}

// The span only views the list: it dangles once the list is destroyed or its vector reallocates.
std::span<const Strum> StrumPattern::Notes(Difficulty difficulty) const {
    const StrumList& list = GetStrums(difficulty);
    return list ? std::span<const Strum>(*list) : std::span<const Strum>();
}

void StrumPattern::SetStrums(Difficulty difficulty, StrumList notes) {
    if (IsReal(difficulty))
        lists[static_cast<int>(difficulty)] = std::move(notes);
}

// Wraps the notes in a new list, so holders of the old one keep it unchanged.
void StrumPattern::SetStrums(Difficulty difficulty, std::vector<Strum> notes) {
    SetStrums(difficulty, std::make_shared<std::vector<Strum>>(std::move(notes)));
}

// The first line still shares the lists; the loop then gives the copy its own. A missing list
// stays missing instead of becoming empty.
StrumPattern StrumPattern::Copy() const {
    StrumPattern copy = *this;
    for (StrumList& list : copy.lists)
        if (list)
            list = std::make_shared<std::vector<Strum>>(*list);
    return copy;
}

// Moves the notes in place, by a negative offset to earlier times. Take a `Copy` first if other
// holders of the lists must keep the old times.
void StrumPattern::OffsetAllStrumsInTime(double offset) {
    for (const StrumList& list : lists)
        if (list)
            for (Strum& note : *list)
                note.time += offset;
}

std::optional<std::string> StrumPattern::IsEqual(const StrumPattern& a, const StrumPattern& b) {
    for (int i = 0; i < difficultyCount; ++i) {
        if (!a.lists[i] && !b.lists[i])
            break;
        if (!a.lists[i] || !b.lists[i])
            return "One part is null the other isnt";
        if (auto difference = FirstDifference(*a.lists[i], *b.lists[i], static_cast<Difficulty>(i)))
            return difference;
    }
    return std::nullopt;
}

// Keeps the order of `times` and doesn't sort. Lane, colour and length stay at their default of 0.
std::vector<Strum> StrumPattern::ToStrum(std::span<const double> times, StrumType type) {
    std::vector<Strum> notes;
    for (const double time : times)
        notes.push_back({.time = time, .type = type});
    return notes;
}

void StrumPattern::Describe(Engine::Fields& fields) {
    for (int i = 0; i < difficultyCount; ++i)
        fields(listNames[i], lists[i]);
}

} // namespace Vornhalt
