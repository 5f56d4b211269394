#pragma once

#include "services/saves/stream/ObjectGraph.h"

namespace Vornhalt::Saves {

/// The stream of all that the graph's root reaches. Members are declared with the types of their values, and
/// every class but the system's belongs to the library.
std::string WriteStream(const ObjectGraph& graph, std::string_view libraryName);

} // namespace Vornhalt::Saves
