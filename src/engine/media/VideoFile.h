#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

/// An MP4 file that is decoded from its start onwards. Every failure is a `MediaError`.
class VideoFile {
public:
    /// False in a build without FFmpeg, where no file opens.
    static bool IsSupported();
    /// Throws for a file without pictures.
    static std::unique_ptr<VideoFile> Open(const std::filesystem::path& file);

    virtual ~VideoFile() = default;

    /// In pixels.
    virtual glm::ivec2 Size() const = 0;
    /// In seconds.
    virtual double Duration() const = 0;

    /// Goes on to the picture that shows at that time; false when that is the one it was at.
    virtual bool AdvanceTo(double seconds) = 0;
    /// Writes that picture: red, green, blue and opacity, row by row from the bottom.
    virtual void CopyPicture(std::span<std::uint8_t> pixels) = 0;

    /// The whole sound track as pairs of left and right samples; empty when there is none.
    virtual std::vector<float> DecodeSound(int sampleRate) const = 0;
};

} // namespace Engine
