#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

#include <vector>

namespace Engine {
class AudioClip;
class AudioSource;
class Image;
class RectTransform;
} // namespace Engine

namespace Vornhalt {

/// The chart editor's audio strip: a row of bars showing how loud the song is over the span the editor shows,
/// and a player for listening from the selection.
class IngameEditorAudio final : public Engine::Component {
public:
    /// Makes `barCount` bars from the template, standing in a ramp until the first `Render`.
    void Setup(int barCount, Engine::Image& barTemplate);
    /// Reads the whole clip, which takes a moment for a song.
    void SetClip(Ref<Engine::AudioClip> newClip);
    /// Shows the loudness from `fromTime` to `toTime`, in seconds.
    void Render(float fromTime, float toTime);
    /// Plays from that time, at the latest a second before the end.
    void Play(float time);
    void Stop();
    /// Removes the player and the bars.
    void Cleanup();

    bool IsPlaying() const;
    /// In seconds; 0 before a clip is set.
    float Time() const;
    float Width() const;
    float Height() const;

    Ref<Engine::AudioClip> Clip() const { return clip; }
    /// Of each bar, from 0 to 1.
    const std::vector<float>& BarValues() const { return barValues; }

private:
    void RenderAudioSampleToWaves(float start, float end);
    void SetHeight(int bar, float fraction);

    Ref<Engine::AudioClip> clip;
    Ref<Engine::AudioSource> audioSource;
    std::vector<Ref<Engine::Image>> bars;
    std::vector<float> barValues;
    float barPercent = 0;
    Ref<Engine::RectTransform> rectTransform;
    /// Channels interleaved.
    std::vector<float> samples;
    /// In seconds.
    float clipLength = 0;
};

} // namespace Vornhalt
