#pragma once

#include "engine/render/texture/Texture.h"

namespace Engine {

/// A texture on the device.
class GpuTexture final : public GpuCopy {
public:
    /// Makes the copy or brings it up to date, which may rebind the active texture unit.
    static GpuTexture& Of(const Texture& texture);

    /// One pixel of a colour, in each face of a cube.
    GpuTexture(Color color, bool isCube);
    ~GpuTexture() override;

    /// Binds it to the active unit.
    void Bind() const;
    /// The same, sampled as the texture asks.
    void BindAs(const Texture& texture);
    /// Attaches it to a framebuffer. What is drawn into it outdates its smaller copies.
    void Attach(unsigned framebufferTarget, unsigned attachment, int face);

private:
    struct Sampling {
        FilterMode filter;
        TextureWrap wrap;
        bool hasMipmaps;

        bool operator==(const Sampling&) const = default;
    };

    explicit GpuTexture(bool isCube);

    /// With mipmaps, the smaller copies of pixels of bytes are made and sent too.
    void Upload(glm::ivec2 size, TextureFormat format, std::span<const std::uint8_t> pixels,
                bool withMipmaps);
    void SetSampling(Sampling wanted);
    unsigned FaceTarget(int face) const;

    unsigned target;
    unsigned name = 0;
    std::optional<Sampling> sampling;
    bool isAllocated = false;
    bool areMipmapsStale = true;
};

} // namespace Engine
