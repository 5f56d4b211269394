#pragma once

#include <cstdint>
#include <optional>

namespace Playtest {

/// How many blocks every thread of the program has taken from the heap so far. Only the playtest program
/// counts them, by standing in front of the C library's allocator; the game never does. Unknown under the
/// address sanitizer, which has an allocator of its own.
std::optional<std::uint64_t> HeapAllocations();

} // namespace Playtest
