#pragma once

#include "services/saves/stream/ObjectGraph.h"

namespace Vornhalt::Saves {

/// The root as JSON of objects, arrays and texts: a number is its digits, a flag "True" or "False", a null
/// the empty text. Throws a `StreamError` for an open reference, a cycle, or a size far above any profile's.
std::string ToJson(const ObjectGraph& graph);

} // namespace Vornhalt::Saves
