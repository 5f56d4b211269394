#include "engine/render/texture/Picture.h"

#include "engine/core/Files.h"

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>
#include <utility>

namespace Engine {
namespace {

constexpr int rowAboveToBelow = -1;

/// What a PNG file starts with, and the header chunk that must follow it: its length, type, 13 bytes and
/// check.
constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t headerChunkBytes = 4 + 4 + 13 + 4;
/// The type of a chunk of our own, without data, that a bled picture's file carries before its pixels. Small
/// letters make it optional and private, and the last capital tells programs that change the pixels to drop
/// it.
constexpr std::string_view bledChunkType = "blED";

std::uint32_t ReadBigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(0, 4))
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

std::string BigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

/// The check of a chunk: CRC-32 over its type and data.
std::uint32_t ChunkCheck(std::string_view typeAndData) {
    std::uint32_t check = 0xffffffff;
    for (const char byte : typeAndData) {
        check ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit)
            check = check >> 1 ^ (check & 1 ? 0xedb88320 : 0);
    }
    return ~check;
}

/// Whether a chunk of that type comes before the pixels. Anything that does not read as chunks says no.
bool HasChunkBeforePixels(std::string_view png, std::string_view type) {
    if (!png.starts_with(signature))
        return false;
    for (std::size_t at = signature.size(); at <= png.size() && png.size() - at >= 8;) {
        const std::string_view found = png.substr(at + 4, 4);
        if (found == type)
            return true;
        if (found == "IDAT")
            return false;
        // Its length, type, data and check.
        at += 4 + 4 + ReadBigEndian(png.substr(at, 4)) + 4;
    }
    return false;
}

const stbi_uc* BytesOf(std::string_view file) {
    return reinterpret_cast<const stbi_uc*>(file.data());
}

[[noreturn]] void FailDecoding() {
    throw std::runtime_error(fmt::format("Not a readable picture ({})", stbi_failure_reason()));
}

/// The mean colour of the pixels between two corners, weighted by their opacity.
std::optional<glm::u8vec3> MeanColor(const Picture& picture, glm::ivec2 from, glm::ivec2 to) {
    from = glm::max(from, 0);
    to = glm::min(to, picture.size - 1);
    glm::u64vec4 sum(0);
    for (int y = from.y; y <= to.y; ++y) {
        for (int x = from.x; x <= to.x; ++x) {
            const std::uint8_t* pixel = &picture.bytes[(y * picture.size.x + x) * Picture::bytesPerPixel];
            sum += glm::u64vec4(pixel[0], pixel[1], pixel[2], 1) * std::uint64_t{pixel[3]};
        }
    }
    return sum.a > 0 ? std::optional(glm::u8vec3(sum / sum.a)) : std::nullopt;
}

} // namespace

Picture Picture::Decode(std::string_view png) {
    Picture picture;
    const std::unique_ptr<stbi_uc, void (*)(void*)> rows(
        stbi_load_from_memory(BytesOf(png), std::ssize(png), &picture.size.x, &picture.size.y, nullptr,
                              bytesPerPixel),
        stbi_image_free);
    if (!rows)
        FailDecoding();
    const std::size_t stride = picture.size.x * bytesPerPixel;
    picture.bytes.resize(stride * picture.size.y);
    for (int y = 0; y < picture.size.y; ++y)
        std::copy_n(rows.get() + (picture.size.y - 1 - y) * stride, stride, &picture.bytes[y * stride]);
    picture.isBled = HasChunkBeforePixels(png, bledChunkType);
    return picture;
}

glm::ivec2 Picture::Measure(std::string_view png) {
    glm::ivec2 size;
    if (!stbi_info_from_memory(BytesOf(png), std::ssize(png), &size.x, &size.y, nullptr))
        FailDecoding();
    return size;
}

Color Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= size.x || y >= size.y)
        throw std::out_of_range(fmt::format("({}, {}) is outside the picture", x, y));
    const std::uint8_t* pixel = &bytes[(y * size.x + x) * bytesPerPixel];
    return Color::FromVector(glm::vec4(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.f);
}

void Picture::BleedIntoClearPixels() {
    if (std::exchange(isBled, true))
        return;
    const glm::u8vec3 overall = MeanColor(*this, glm::ivec2(0), size).value_or(glm::u8vec3(0));
    for (glm::ivec2 at(0); at.y < size.y; ++at.y) {
        for (at.x = 0; at.x < size.x; ++at.x) {
            std::uint8_t* pixel = &bytes[(at.y * size.x + at.x) * bytesPerPixel];
            if (pixel[3] == 0) {
                const glm::u8vec3 color = MeanColor(*this, at - 1, at + 1).value_or(overall);
                std::copy_n(&color.r, 3, pixel);
            }
        }
    }
}

void Picture::WritePng(const std::filesystem::path& file) const {
    const auto append = [](void* text, void* data, int count) {
        static_cast<std::string*>(text)->append(static_cast<char*>(data), count);
    };
    const int stride = size.x * bytesPerPixel;
    std::string png;
    if (bytes.empty() || !stbi_write_png_to_func(append, &png, size.x, size.y, bytesPerPixel,
                                                 &bytes[bytes.size() - stride], rowAboveToBelow * stride))
        throw std::runtime_error("Cannot encode " + file.string());
    if (isBled) {
        const std::string chunk = std::string(bledChunkType);
        png.insert(signature.size() + headerChunkBytes, BigEndian(0) + chunk + BigEndian(ChunkCheck(chunk)));
    }
    WriteFileAtomically(file, png);
}

} // namespace Engine
