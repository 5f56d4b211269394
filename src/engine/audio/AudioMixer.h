#pragma once

#include "engine/content/Asset.h"

#include <vector>

namespace Engine {

class AudioMixer;

/// A volume that sources share, within a tree of such (docs/content/sound.md). Volumes are in decibels.
class AudioMixerGroup final : public Asset {
public:
    /// This and anything below it is silence.
    static constexpr float silentVolume = -80;
    static constexpr float loudestVolume = 20;

    void Describe(Fields& fields) override;

    /// The factor on its sources now, with those of its ancestors.
    float Gain() const;

private:
    friend class AudioMixer;

    void OnLoaded() override;
    void BlendTo(float targetVolume, float seconds);
    float BlendedGain() const;

    Ref<AudioMixerGroup> parent;
    float volume = 0;
    std::string parameter;

    float parameterGain = 1;
    float blendFrom = 1;
    float blendTo = 1;
    double blendStart = 0;
    double blendEnd = 0;
};

/// Volumes for a mixer's groups. A group that it leaves out has its own.
class AudioMixerSnapshot final : public Asset {
public:
    void Describe(Fields& fields) override;

    Ref<AudioMixer> Mixer() const { return mixer; }
    /// Blends the mixer from wherever it is, in unscaled time.
    void TransitionTo(float seconds) const;

private:
    friend class AudioMixer;

    struct Level {
        void Describe(Fields& fields);

        Ref<AudioMixerGroup> group;
        float volume = 0;
    };

    void OnLoaded() override;

    Ref<AudioMixer> mixer;
    std::vector<Level> levels;
};

/// Groups that are set together, by snapshots and named parameters.
class AudioMixer final : public Asset {
public:
    void Describe(Fields& fields) override;

    /// Unset when it has none of that name.
    Ref<AudioMixerSnapshot> FindSnapshot(std::string_view name) const;
    /// Adds that many decibels to the groups that expose the parameter, whatever the snapshot. False when
    /// none does.
    bool SetParameter(std::string_view name, float decibels);

private:
    friend class AudioMixerSnapshot;

    void BlendTo(const AudioMixerSnapshot& snapshot, float seconds);

    std::vector<Ref<AudioMixerGroup>> groups;
    std::vector<Ref<AudioMixerSnapshot>> snapshots;
};

} // namespace Engine
