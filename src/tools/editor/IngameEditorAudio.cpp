/*
 * Draws a clip's loudness as a row of bars and plays the clip. Setup makes the bars and SetClip
 * reads out the samples; both must have run before Render can show a waveform. Render turns a span
 * of seconds into one value a bar, then sizes the bars. After Cleanup, both are needed again.
 */
#include "tools/editor/IngameEditorAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"

#include <algorithm>
#include <cmath>

namespace Vornhalt {

ENGINE_REGISTER(IngameEditorAudio);

namespace {

/// Each bar looks at no more values than this, at the start of its share of the span.
constexpr std::int64_t mostValuesPerBar = 64;

} // namespace

void IngameEditorAudio::Setup(int barCount, Engine::Image& barTemplate) {
    rectTransform = &Engine::RectTransform::Of(Owner());
    bars.clear();
    for (int i = 0; i < barCount; ++i) {
        const Ref<Engine::Image> bar =
            Engine::Instantiate(Ref<Engine::Image>(barTemplate), Ref<Engine::Transform>(Transform()));
        bar->Transform().SetLocalScale(glm::vec3(1));
        bar->Owner().SetActive(true);
        bars.push_back(bar);
    }
    barValues.assign(bars.size(), 0);
    // Each bar's share of the width: 4 bars get 0.25 each, and start as a ramp of heights 0, 0.25,
    // 0.5 and 0.75 until the first Render.
    barPercent = barCount > 0 ? 1.f / static_cast<float>(barCount) : 0;
    for (int i = 0; i < barCount; ++i)
        SetHeight(i, barPercent * static_cast<float>(i));
}

void IngameEditorAudio::SetClip(Ref<Engine::AudioClip> newClip) {
    clip = newClip;
    audioSource = Owner().GetOrAddComponent<Engine::AudioSource>();
    audioSource->playOnEnable = false;
    audioSource->SetClip(clip);
    clipLength = clip->Length();
    const Engine::SoundFormat& format = clip->Format();
    // Room for the values of every channel: 48000 stereo frames need 96000.
    samples.assign(static_cast<std::size_t>(format.frameCount * format.channels), 0);
    clip->ReadSamples(samples);
}

void IngameEditorAudio::Render(float fromTime, float toTime) {
    RenderAudioSampleToWaves(fromTime, toTime);
    for (int i = 0; i < std::ssize(bars); ++i)
        SetHeight(i, barValues[static_cast<std::size_t>(i)]);
}

void IngameEditorAudio::RenderAudioSampleToWaves(float start, float end) {
    if (bars.empty() || clipLength <= 0)
        return;
    const auto valuesPerSecond = std::trunc(static_cast<float>(samples.size()) / clipLength);
    // At 96000 values a second, 16 seconds over 64 bars give 24000 values a bar; from second 2,
    // bar 3 starts at 192000 + 72000 = 264000. A span of zero or less leaves nothing to look at,
    // so its bars are 0.
    const auto perBar = static_cast<std::int64_t>(
        std::trunc(static_cast<double>(end - start) / static_cast<double>(bars.size()) * valuesPerSecond));
    const std::int64_t window = std::min(perBar, mostValuesPerBar);
    const auto first = static_cast<std::int64_t>(std::trunc(valuesPerSecond * start));
    // The first value of the clip, and all before it, read as silence.
    const auto valueAt = [this](std::int64_t index) {
        return index < 1 || index >= std::ssize(samples) ? 0.f : samples[static_cast<std::size_t>(index)];
    };
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        const std::int64_t from = first + static_cast<std::int64_t>(bar) * perBar;
        float highest = 0;
        float lowest = 0;
        for (std::int64_t index = from; index < from + window; ++index) {
            highest = std::max(highest, valueAt(index));
            lowest = std::min(lowest, valueAt(index));
        }
        // The mean of the two peaks: 0.6 and -0.4 give 0.5. Both start at 0, so a one-sided window
        // counts half: a peak of 0.8 alone gives 0.4.
        barValues[bar] = (highest + std::abs(lowest)) / 2;
    }
}

void IngameEditorAudio::SetHeight(int bar, float fraction) {
    Engine::RectTransform& rect = Engine::RectTransform::Of(bars[static_cast<std::size_t>(bar)]->Owner());
    // The panel's size is read on each call, so the bars follow a resize at the next Render.
    rect.SetAnchoredPosition({barPercent * static_cast<float>(bar) * Width(), rect.AnchoredPosition().y});
    rect.SetSize({barPercent * Width(), Height() * fraction});
}

void IngameEditorAudio::Play(float time) {
    if (!audioSource)
        return;
    // Starts no later than a second before the end: 200 in a clip of 180 seconds becomes 179. The
    // inner max keeps the upper limit at 0 for a clip shorter than a second, as std::clamp needs
    // limits in order.
    audioSource->SetPosition(std::clamp(time, 0.f, std::max(0.f, clipLength - 1)));
    audioSource->Play();
}

void IngameEditorAudio::Stop() {
    if (audioSource)
        audioSource->Stop();
}

void IngameEditorAudio::Cleanup() {
    if (audioSource) {
        audioSource->Stop();
        Engine::Destroy(audioSource);
        // With the handle empty, Play and Stop do nothing, IsPlaying is false and Time is 0.
        audioSource = nullptr;
    }
    for (const Ref<Engine::Image>& bar : bars)
        if (bar)
            Engine::Destroy(bar->Owner());
    bars.clear();
}

bool IngameEditorAudio::IsPlaying() const {
    return audioSource && audioSource->IsPlaying();
}

float IngameEditorAudio::Time() const {
    return audioSource ? static_cast<float>(audioSource->Position()) : 0;
}

float IngameEditorAudio::Width() const {
    return rectTransform ? rectTransform->Size().x : 0;
}

float IngameEditorAudio::Height() const {
    return rectTransform ? rectTransform->Size().y : 0;
}

} // namespace Vornhalt
