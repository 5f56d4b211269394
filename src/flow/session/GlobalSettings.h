#pragma once

#include <memory>

namespace Vornhalt {

/// Whose button symbols the notes show.
enum class VisualPickup { Playstation, XBOX };

} // namespace Vornhalt

namespace Vornhalt::Tovrask {

/// Whether vertical steering is inverted.
enum class ControlsConfiguration { Normal, Inverse };

/// The player's options, saved with the profile. The options menus edit a clone and put it in place on
/// saving.
class GlobalSettings {
public:
    /// In seconds, for both latencies.
    static constexpr double MAX_LATENCY_VALUE = 0.5;
    static constexpr double MIN_LATENCY_VALUE = -0.5;

    /// The profile's settings. A load or a save of the options replaces them, so do not keep the reference.
    static GlobalSettings& Live();

    /// Linear, held within 0..1.
    float MusicVolume() const { return musicVolume; }
    float EffectsVolume() const { return effectsVolume; }
    void SetMusicVolume(float volume);
    void SetEffectsVolume(float volume);
    float MusicVolumeDb() const { return LinearToDecibel(musicVolume); }
    float EffectsVolumeDb() const { return LinearToDecibel(effectsVolume); }
    /// Has the sound play at these music and effects volumes, at once.
    void ApplyVolumes() const;

    /// Silence is -144 dB.
    static float LinearToDecibel(float linear);
    static float DecibelToLinear(float decibels);

    double InputLatency() const { return inputLatency; }
    void SetInputLatency(double seconds);
    /// How late the sound is heard: the stored value with a wireless audio preset, 0 with speakers.
    double VideoLatency() const;
    double StoredVideoLatency() const { return videoLatency; }
    void SetVideoLatency(double seconds);

    bool GetIsControlsInverted() const { return controlsConfig == ControlsConfiguration::Inverse; }
    void SetControlsInverted(bool isInverted);

    /// Also switches the scenery of the tracks that are being played.
    void SetRenderChunks(bool isRendering);

    std::shared_ptr<GlobalSettings> Clone() const { return std::make_shared<GlobalSettings>(*this); }
    /// Compares `VideoLatency` as it reads, and leaves out `visualType`.
    bool Equals(const GlobalSettings& other) const;
    int GetHashCode() const;

    ControlsConfiguration controlsConfig = ControlsConfiguration::Normal;
    bool shakeToBoost = true;
    bool subtitlesEnabled = true;
    bool vibrationsEnabled = true;
    bool renderChunksGraphics = true;
    bool displayTimingIndicator = true;
    int framerateCap = 60;
    int vSyncCount = 0;
    /// Among `MenuHelpers::QualitySettingsIndexes`.
    int qualitySettingsIndex = 0;
    VisualPickup visualType = VisualPickup::XBOX;

private:
    /// What `Equals` and `GetHashCode` look at after the controls, with the video latency that each takes.
    auto ComparedValues(double comparedVideoLatency) const;

    float musicVolume = 0.5f;
    float effectsVolume = 0.5f;
    double inputLatency = 0;
    double videoLatency = 0.5;
};

} // namespace Vornhalt::Tovrask
