#pragma once

#include <cstdint>

namespace Engine::Memory {

/// What the allocator holds, in bytes.
struct Figures {
    /// Taken from the system for small blocks.
    std::int64_t heapSize = 0;
    /// Of that, in use.
    std::int64_t heapUsed = 0;
    /// In use, large blocks included.
    std::int64_t allocated = 0;
    /// Taken from the system, large blocks included.
    std::int64_t reserved = 0;
    /// Taken from the system and free again.
    std::int64_t unusedReserved = 0;
};

Figures Current();

/// The bytes of memory that the process holds in its pages.
std::int64_t Resident();
/// The most bytes that it has held in its pages at any one time.
std::int64_t PeakResident();
/// Has blocks of `largeBlockBytes` or more come straight from the system, and go straight back to it when
/// they are freed: a texture, mesh or sound that is let go then leaves no hole behind that holds pages.
void GiveLargeBlocksBack();
constexpr std::int64_t largeBlockBytes = 256 * 1024;
/// Hands the pages that the allocator keeps free back to the system, so that what stays resident is what is
/// in use.
void ReleaseFree();

} // namespace Engine::Memory
