/*
 * Lends render textures from a global pool and gives each render texture a matching depth texture
 * on demand. GetTemporary reuses an idle entry of the same size and format or adds one,
 * ReleaseTemporary marks it idle, and AgeTemporaries destroys what has stayed idle too long.
 */
#include "engine/render/texture/RenderTexture.h"

#include "engine/content/Fields.h"
#include "engine/core/Global.h"

namespace Engine {
namespace {

// The count must exceed this, so the 121st idle call of AgeTemporaries frees a texture.
constexpr int picturesUntilFreed = 120;

struct Pooled {
    Ref<RenderTexture> texture;
    bool isBorrowed = false;
    int idlePictures = 0;
};

struct Pool : std::vector<Pooled> {};

} // namespace

ENGINE_REGISTER(RenderTexture);

Ref<RenderTexture> RenderTexture::Create(Object& owner, glm::ivec2 size, TextureFormat format) {
    const Ref<RenderTexture> texture = CreateAsset<RenderTexture>(owner);
    texture->Resize(size, format);
    return texture;
}

RenderTexture& RenderTexture::GetTemporary(glm::ivec2 size, TextureFormat format) {
    // Comes before the search, so that a request for 0 by 0 finds a pooled 1 by 1 and Resize does
    // not throw.
    size = glm::max(size, 1);
    Pool& pool = Global<Pool>();
    auto entry = std::ranges::find_if(pool, [&](const Pooled& pooled) {
        return !pooled.isBorrowed && pooled.texture && pooled.texture->Size() == size &&
               pooled.texture->Format() == format;
    });
    if (entry == pool.end()) {
        entry = pool.insert(entry, {CreateAsset<RenderTexture>()});
        entry->texture->Resize(size, format);
    }
    entry->isBorrowed = true;
    entry->idlePictures = 0;
    // The last borrower may have changed it.
    entry->texture->filterMode = FilterMode::Bilinear;
    return *entry->texture;
}

void RenderTexture::ReleaseTemporary(const RenderTexture& texture) {
    for (Pooled& pooled : Global<Pool>())
        if (pooled.texture.Get() == &texture)
            pooled.isBorrowed = false;
}

void RenderTexture::AgeTemporaries() {
    Pool& pool = Global<Pool>();
    for (Pooled& pooled : pool)
        if (!pooled.isBorrowed && ++pooled.idlePictures > picturesUntilFreed)
            DestroyImmediate(pooled.texture);
    // Also drops entries whose texture was destroyed elsewhere.
    std::erase_if(pool, [](const Pooled& pooled) { return !pooled.texture; });
}

void RenderTexture::Describe(Fields& fields) {
    Texture::Describe(fields);
    authoredSize = Size();
    fields("size", authoredSize, [this] { Resize({ToInt(authoredSize.x), ToInt(authoredSize.y)}); });
}

Texture& RenderTexture::Depth() {
    if (!depth) {
        depth = CreateAsset<Texture>(*this);
        depth->filterMode = FilterMode::Point;
    }
    // Checked on each call, so the depth follows a later Resize. The format counts too: a new
    // depth texture is 1 by 1 in Rgba8, which would pass for a 1 by 1 owner by size alone.
    if (depth->Size() != Size() || depth->Format() != TextureFormat::Depth)
        depth->Resize(Size(), TextureFormat::Depth);
    return *depth;
}

} // namespace Engine
