#pragma once

#include "engine/render/texture/Texture.h"

namespace Engine {

/// A texture that cameras and blits draw into.
class RenderTexture final : public Texture {
public:
    static Ref<RenderTexture> Create(Object& owner, glm::ivec2 size,
                                     TextureFormat format = TextureFormat::Rgba8);

    /// Borrows one from the pool, holding anything at all, until `ReleaseTemporary`. A size below 1 is 1.
    static RenderTexture& GetTemporary(glm::ivec2 size, TextureFormat format = TextureFormat::Rgba8);
    static void ReleaseTemporary(const RenderTexture& texture);
    /// The renderer's hook, once for each picture: frees what nobody has borrowed for a while.
    static void AgeTemporaries();

    void Describe(Fields& fields) override;

    /// The depth of what a camera has drawn into it. Made on first use.
    Texture& Depth();

private:
    glm::vec2 authoredSize{1};
    Ref<Texture> depth;
};

/// A render texture that is borrowed from the pool for as long as this lives.
class TemporaryTexture {
public:
    explicit TemporaryTexture(glm::ivec2 size, TextureFormat format = TextureFormat::Rgba8)
        : texture(&RenderTexture::GetTemporary(size, format)) {}
    TemporaryTexture(TemporaryTexture&& other) noexcept : texture(std::exchange(other.texture, nullptr)) {}
    TemporaryTexture& operator=(TemporaryTexture&& other) noexcept {
        std::swap(texture, other.texture);
        return *this;
    }
    ~TemporaryTexture() {
        if (texture)
            RenderTexture::ReleaseTemporary(*texture);
    }

    RenderTexture& operator*() const { return *texture; }
    RenderTexture* operator->() const { return texture; }

private:
    RenderTexture* texture;
};

} // namespace Engine
