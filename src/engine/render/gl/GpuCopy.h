#pragma once

#include <memory>

namespace Engine {

/// What the graphics device keeps of a texture, mesh or shader. It is made when the asset is first drawn
/// and goes with it, so an asset that is never drawn needs no device.
class GpuCopy {
public:
    GpuCopy() = default;
    GpuCopy(const GpuCopy&) = delete;
    virtual ~GpuCopy() = default;
};

/// An asset's place for its copy, and whether that is behind.
struct GpuSlot {
    std::unique_ptr<GpuCopy> copy;
    bool isStale = true;
};

} // namespace Engine
