#include "engine/core/Memory.h"

#include <malloc.h>

namespace Engine::Memory {

Figures Current() {
    const struct mallinfo2 info = mallinfo2();
    const auto bytes = [](std::size_t value) { return static_cast<std::int64_t>(value); };
    return {
        .heapSize = bytes(info.arena),
        .heapUsed = bytes(info.uordblks),
        .allocated = bytes(info.uordblks + info.hblkhd),
        .reserved = bytes(info.arena + info.hblkhd),
        .unusedReserved = bytes(info.fordblks),
    };
}

} // namespace Engine::Memory
