#pragma once

#include "services/saves/stream/ObjectGraph.h"

namespace Vornhalt::Saves {

enum class Dialect {
    /// Every record that can hold data, behind a header, with no reference left open.
    Complete,
    /// What older saves were made of. The root is object 1, a class without member types has no values, and
    /// typed primitives, long runs of nulls and plain arrays of objects or texts are refused.
    Legacy,
};

/// Throws a `StreamError`. Whatever the bytes claim, time and memory stay in proportion to their number.
ObjectGraph ReadStream(std::string_view bytes, Dialect dialect);

} // namespace Vornhalt::Saves
