#pragma once

#include "engine/content/Asset.h"
#include "engine/math/Color.h"
#include "engine/render/gl/GpuCopy.h"

#include <span>

namespace Engine {

enum class TextureFormat {
    Rgba8,
    Alpha8,   ///< One byte a pixel, which shaders see as white of that opacity.
    RgbaHalf, ///< Holds values above 1. Only to be drawn into.
    Depth,    ///< Likewise.
};

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrap { Clamp, Repeat, Mirror };

/// A picture for shaders, from a PNG file or written by code. Its origin is the lower left corner.
class Texture : public Asset {
public:
    static constexpr int largestSize = 16384;

    /// A clear texture that goes with its owner.
    static Ref<Texture> Create(Object& owner, glm::ivec2 size, TextureFormat format = TextureFormat::Rgba8);

    void Describe(Fields& fields) override;
    void Import(const std::string& path) override;

    glm::ivec2 Size() const { return size; }
    int Width() const { return size.x; }
    int Height() const { return size.y; }
    TextureFormat Format() const { return format; }
    virtual bool IsCube() const { return false; }

    /// Starts afresh, clear. Throws `std::invalid_argument` for a size outside 1..`largestSize`.
    void Resize(glm::ivec2 newSize, TextureFormat newFormat = TextureFormat::Rgba8);

    /// Its bytes, row by row from the bottom. What is written is shown from the next picture on; ask again
    /// for each change.
    std::span<std::uint8_t> EditPixels();
    /// The lowest row first. Throws `std::invalid_argument` unless there is one colour for each pixel.
    void SetPixels(std::span<const Color> colors);

    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrap wrapMode = TextureWrap::Clamp;
    /// Keeps smaller copies, for being shown at less than half its size. On for files.
    bool hasMipmaps = false;

protected:
    /// The bytes that it starts with, made only once they are needed; none for a clear texture.
    virtual std::vector<std::uint8_t> MakePixels() const;

private:
    friend class GpuTexture;

    void OnLoaded() override;

    glm::ivec2 size{1};
    TextureFormat format = TextureFormat::Rgba8;
    std::string image;                ///< The content path of its PNG file, without the extension.
    std::vector<std::uint8_t> pixels; ///< Empty unless code has written them.
    std::optional<bool> authoredMipmaps;
    mutable GpuSlot gpu;
};

} // namespace Engine
