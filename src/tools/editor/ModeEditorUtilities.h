#pragma once

#include "gameplay/chart/Strum.h"

#include <functional>
#include <optional>
#include <vector>

namespace Vornhalt {

/// The chart editor's vocabulary: select, find, move, delete, snap, insert and toggle the notes of one list,
/// which is kept in time order. A time range may be given either way round; a note is in it from the smaller
/// bound up to, but not including, the larger one.
class ModeEditorUtilities final {
public:
    using Strums = std::vector<Strum>;
    using Operation = std::function<Strum(const Strum&)>;

    /// Replaces each note in the range by `operation` of it, and then the last one replaced by `onLast` of
    /// it. Gives how many were replaced.
    static int Select(float a, float b, Strums& list, const Operation& operation,
                      const Operation& onLast = {});
    /// As `Select`, walking from the end, so that `onLast` takes the earliest note of the range.
    static int SelectReversed(float a, float b, Strums& list, const Operation& operation,
                              const Operation& onLast = {});
    /// Copies of the notes in the range, in list order.
    static Strums Select(float a, float b, const Strums& list);
    static std::optional<Strum> FindFirst(float a, float b, const Strums& list);

    /// Sorts by time and keeps, of the notes that share a time and a type, only the last in sorted order.
    static void SortAndRemoveDuplicates(Strums& list);
    /// Moves the notes in the range by `distance` seconds; gives how many moved, duplicates removed later
    /// included.
    static int MoveStrums(float selectionA, float selectionB, float distance, Strums& list);
    /// Moves every note by `distance` seconds; gives the number of notes before duplicates were removed.
    static int MoveStrums(float distance, Strums& list);
    /// Removes the notes from `timeA` to `timeB`, both ends included.
    static void Delete(double timeA, double timeB, Strums& list);
    /// A copy with every time on the nearest multiple of `round` seconds; a plain copy when `round` is not
    /// above 0.
    static Strums Round(const Strums& strums, float round);
    /// Adds a tap, which replaces a note of the same time and type.
    static void Insert(Strums& strums, float time, int lane, StrumType strumType, int color);
    /// Removes the notes of `type` within half of `timeSpan` of `time`, in any lane. Gives whether one of
    /// them was in `lane` (and, for a pickup, of `color`): that is, whether a click took a note away rather
    /// than asking for a new one.
    static bool DeleteSameTypeIfNear(Strums& list, StrumType type, float time, float timeSpan, int lane,
                                     int color);

private:
    static bool IsInside(const Strum& strum, double a, double b);
    /// `onLast` takes the last note replaced in the walk.
    static int SelectInOrder(float a, float b, Strums& list, const Operation& operation,
                             const Operation& onLast, bool isReversed);
};

} // namespace Vornhalt
