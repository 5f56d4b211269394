/*
 * Keeps a texture asset's pixels, smaller copies and sampling settings on the device. Fetching the
 * copy uploads the pixels if the asset is marked stale, and binding it for a draw brings sampling
 * and mipmaps up to date. Attaching it to a framebuffer marks the mipmaps stale, so they are made
 * again when it is next bound with mipmaps wanted. Uploads and settings act on the bound texture,
 * so binding comes before them.
 */
#include "engine/render/gl/GpuTexture.h"

#include "engine/render/texture/Cubemap.h"
#include "engine/render/texture/Mipmaps.h"
#include "engine/render/texture/Picture.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

// How a format is stored on the device, followed by the channels and type of the bytes handed
// over.
struct Layout {
    GLint stored;
    GLenum channels;
    GLenum type;
};

/// By `TextureFormat`.
constexpr Layout layouts[] = {{GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE},
                              {GL_R8, GL_RED, GL_UNSIGNED_BYTE},
                              {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT},
                              {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT}};

} // namespace

GpuTexture& GpuTexture::Of(const Texture& texture) {
    GpuSlot& slot = texture.gpu;
    if (!slot.copy)
        slot.copy.reset(new GpuTexture(texture.IsCube()));
    auto& copy = static_cast<GpuTexture&>(*slot.copy);
    if (std::exchange(slot.isStale, false)) {
        if (!texture.pixels.empty()) {
            copy.Upload(texture.size, texture.format, texture.pixels, texture.hasMipmaps);
        } else {
            // Pixels are made here when the asset holds none. They live until the upload has
            // copied them.
            std::vector<std::uint8_t> pixels = texture.MakePixels();
            if (pixels.empty() && texture.format <= TextureFormat::Alpha8)
                pixels.resize(texture.size.x * texture.size.y * Picture::bytesPerPixel);
            copy.Upload(texture.size, texture.format, pixels, texture.hasMipmaps);
        }
    }
    return copy;
}

GpuTexture::GpuTexture(bool isCube) : target(isCube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D) {
    glGenTextures(1, &name);
}

GpuTexture::GpuTexture(Color color, bool isCube) : GpuTexture(isCube) {
    std::vector<std::uint8_t> pixels;
    // One pixel for each face, so a cube gets 24 bytes and a flat texture 4.
    for (int face = 0; face < (isCube ? Cubemap::faceCount : 1); ++face)
        for (const float channel : {color.r, color.g, color.b, color.a})
            pixels.push_back(ChannelByte(channel));
    Upload({1, 1}, TextureFormat::Rgba8, pixels, false);
    SetSampling({FilterMode::Point, TextureWrap::Clamp, false});
}

GpuTexture::~GpuTexture() {
    glDeleteTextures(1, &name);
}

void GpuTexture::Bind() const {
    glBindTexture(target, name);
}

void GpuTexture::BindAs(const Texture& texture) {
    Bind();
    SetSampling({texture.filterMode, texture.wrapMode, texture.hasMipmaps});
    // Reached after an upload that did not build the levels itself, or after the texture was
    // attached to a framebuffer.
    if (texture.hasMipmaps && std::exchange(areMipmapsStale, false))
        glGenerateMipmap(target);
}

void GpuTexture::Attach(unsigned framebufferTarget, unsigned attachment, int face) {
    glFramebufferTexture2D(framebufferTarget, attachment, FaceTarget(face), name, 0);
    // What is drawn through the framebuffer changes the full-size level without passing through
    // `Upload`.
    areMipmapsStale = true;
}

void GpuTexture::Upload(glm::ivec2 size, TextureFormat format, std::span<const std::uint8_t> pixels,
                        bool withMipmaps) {
    Bind();
    const auto [stored, channels, type] = layouts[static_cast<int>(format)];
    const int faceCount = target == GL_TEXTURE_CUBE_MAP ? Cubemap::faceCount : 1;
    for (int face = 0; face < faceCount; ++face) {
        // The faces lie one after another in equal parts: of 24 bytes, face 2 starts at byte 8.
        // Without pixels a null pointer reserves the storage and leaves its contents undefined.
        const std::uint8_t* bytes = pixels.empty() ? nullptr : &pixels[pixels.size() / faceCount * face];
        // Replacing the pixels keeps the storage from the first upload, so later uploads must have
        // the same size and format.
        if (isAllocated)
            glTexSubImage2D(FaceTarget(face), 0, 0, 0, size.x, size.y, channels, type, bytes);
        else
            glTexImage2D(FaceTarget(face), 0, stored, size.x, size.y, 0, channels, type, bytes);
    }
    // The one channel is stored as red. The swizzle reads it as alpha with white colour, so a byte
    // of 255 gives opaque white and 0 gives transparent white.
    if (format == TextureFormat::Alpha8) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
            glTexParameteri(target, channel, GL_ONE);
        glTexParameteri(target, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    areMipmapsStale = true;
    // The device could make the smaller copies itself, but a software device compiles a program for that
    // first, which costs more than making them here.
    const bool hasBytes = format == TextureFormat::Rgba8 || format == TextureFormat::Alpha8;
    if (withMipmaps && hasBytes && faceCount == 1 && !pixels.empty()) {
        const int bytesPerPixel = format == TextureFormat::Alpha8 ? 1 : Picture::bytesPerPixel;
        std::vector<std::uint8_t> level;
        std::span<const std::uint8_t> larger = pixels;
        // A picture of 4 by 4 gets level 1 at 2 by 2 and level 2 at 1 by 1, where the loop ends.
        for (int index = 1; size != glm::ivec2(1); ++index) {
            // `larger` may view the old contents of `level`; the halved pixels are complete before
            // they replace it. `size` must still be that of the larger picture here.
            level = HalvedPixels(larger, size, bytesPerPixel);
            size = HalvedSize(size);
            glTexImage2D(target, index, stored, size.x, size.y, 0, channels, type, level.data());
            larger = level;
        }
        areMipmapsStale = false;
    }
    isAllocated = true;
}

void GpuTexture::SetSampling(Sampling wanted) {
    // The settings belong to the texture and outlast its binding, so equal ones need no calls.
    if (std::exchange(sampling, wanted) == wanted)
        return;
    // The tables are indexed by the values of `FilterMode` and `TextureWrap` and must keep their
    // order.
    constexpr GLint plain[] = {GL_NEAREST, GL_LINEAR, GL_LINEAR};
    constexpr GLint reduced[] = {GL_NEAREST_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_NEAREST,
                                 GL_LINEAR_MIPMAP_LINEAR};
    constexpr GLint wraps[] = {GL_CLAMP_TO_EDGE, GL_REPEAT, GL_MIRRORED_REPEAT};
    const int filter = static_cast<int>(wanted.filter);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, plain[filter]);
    // A filter that reads mipmaps would make a texture without them incomplete, and it would
    // sample as black.
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, wanted.hasMipmaps ? reduced[filter] : plain[filter]);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(target, axis, wraps[static_cast<int>(wanted.wrap)]);
}

unsigned GpuTexture::FaceTarget(int face) const {
    // OpenGL numbers the six faces in a row from positive X, so face 2 is positive Y.
    return target == GL_TEXTURE_CUBE_MAP ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + face : target;
}

} // namespace Engine
