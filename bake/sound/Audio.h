#pragma once

#include <cmath>
#include <filesystem>
#include <span>
#include <vector>

namespace Bake {

inline constexpr int sampleRate = 48000;
/// Envelopes, sweeps and filters are moved once in this many frames.
inline constexpr std::size_t controlFrames = 16;

/// One sample of each side.
struct Frame {
    float left = 0, right = 0;

    Frame operator+(Frame other) const { return {left + other.left, right + other.right}; }
    Frame operator-(Frame other) const { return {left - other.left, right - other.right}; }
    Frame operator*(float gain) const { return {left * gain, right * gain}; }
    Frame& operator+=(Frame other) { return *this = *this + other; }
    Frame& operator*=(float gain) { return *this = *this * gain; }
    float Peak() const { return std::max(std::abs(left), std::abs(right)); }
};

using Audio = std::vector<Frame>;

/// Added inside feedback loops: numbers that die away towards 0 become very slow to compute with.
inline constexpr Frame noiseFloor{1e-18f, 1e-18f};

inline std::size_t ToFrames(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * sampleRate));
}
inline double ToSeconds(std::size_t frames) {
    return static_cast<double>(frames) / sampleRate;
}
inline float Gain(double decibels) {
    return static_cast<float>(std::pow(10, decibels / 20));
}

/// The gains of the two sides for a position from -1 (left) to 1; both are 1 in the middle.
Frame PanGains(double position);
float Peak(std::span<const Frame> audio);
void Amplify(std::span<Frame> audio, float gain);
/// Adds as much of `source` as fits.
void MixInto(std::span<Frame> target, std::span<const Frame> source, float gain = 1);
void FadeIn(std::span<Frame> audio, double seconds);
void FadeOut(std::span<Frame> audio, double seconds);

/// Writes Ogg Vorbis when the file ends in ".ogg", else 16-bit WAV.
void WriteAudio(const std::filesystem::path& file, std::span<const Frame> audio);

} // namespace Bake
