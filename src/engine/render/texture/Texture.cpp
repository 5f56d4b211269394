/*
 * Keeps a texture's size, format and bytes, and puts off decoding its file. Loading only measures
 * the PNG; the first EditPixels fills the bytes through MakePixels, and SetPixels writes through
 * EditPixels. Resize cuts the tie to the file and starts from nothing.
 */
#include "engine/render/texture/Texture.h"

#include "engine/content/Fields.h"
#include "engine/render/texture/Picture.h"

#include <fmt/format.h>

namespace Engine {
namespace {

constexpr std::string_view extension = ".png";

std::string ReadPng(const std::string& image) {
    return ContentFiles::Read(image + std::string(extension));
}

} // namespace

ENGINE_REGISTER(Texture);
ENGINE_IMPORT(Texture, std::string(extension));

Ref<Texture> Texture::Create(Object& owner, glm::ivec2 size, TextureFormat format) {
    const Ref<Texture> texture = CreateAsset<Texture>(owner);
    texture->Resize(size, format);
    return texture;
}

void Texture::Describe(Fields& fields) {
    fields("image", image);
    fields("filterMode", filterMode);
    fields("wrapMode", wrapMode);
    fields("hasMipmaps", authoredMipmaps);
}

void Texture::Import(const std::string& path) {
    // Counts on the path ending in the extension, as it cuts by length without looking.
    image = path.substr(0, path.size() - extension.size());
    OnLoaded();
}

void Texture::OnLoaded() {
    // An authored choice wins; without one, only textures with a file get mipmaps.
    hasMipmaps = authoredMipmaps.value_or(!image.empty());
    if (!image.empty())
        size = Picture::Measure(ReadPng(image));
}

void Texture::Resize(glm::ivec2 newSize, TextureFormat newFormat) {
    // Clamping changes the size if either side is out of range, so one comparison covers both
    // sides and both limits.
    if (newSize != glm::clamp(newSize, 1, largestSize))
        throw std::invalid_argument(fmt::format("A texture cannot be {} by {}", newSize.x, newSize.y));
    size = newSize;
    format = newFormat;
    // If the path stayed, MakePixels would decode the old file and refuse it for not having the
    // new size.
    image.clear();
    pixels.clear();
    gpu = {};
}

std::span<std::uint8_t> Texture::EditPixels() {
    if (IsCube() || (format != TextureFormat::Rgba8 && format != TextureFormat::Alpha8))
        throw std::logic_error(ToString() + " can only be drawn into");
    if (pixels.empty()) {
        pixels = MakePixels();
        // A clear texture gets no bytes from MakePixels, so this fills it with zeros.
        pixels.resize(size.x * size.y * (format == TextureFormat::Alpha8 ? 1 : Picture::bytesPerPixel));
    }
    gpu.isStale = true;
    return pixels;
}

void Texture::SetPixels(std::span<const Color> colors) {
    // Checked before EditPixels, so a wrong count leaves the texture untouched.
    if (std::ssize(colors) != size.x * size.y)
        throw std::invalid_argument(fmt::format("{} needs {} colours", ToString(), size.x * size.y));
    auto byte = EditPixels().begin();
    for (const Color color : colors) {
        if (format == TextureFormat::Rgba8)
            for (const float channel : {color.r, color.g, color.b})
                *byte++ = ChannelByte(channel);
        *byte++ = ChannelByte(color.a);
    }
}

std::vector<std::uint8_t> Texture::MakePixels() const {
    if (image.empty())
        return {};
    Picture picture = Picture::Decode(ReadPng(image));
    // The size dates from loading, while the file is read again here and may have been replaced
    // since.
    if (picture.size != size)
        throw ContentError(image, "The picture has changed its size since it was loaded");
    picture.BleedIntoClearPixels();
    // A member of a local is not moved on return by itself; without the move the bytes would be
    // copied.
    return std::move(picture.bytes);
}

} // namespace Engine
