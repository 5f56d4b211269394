/*
 * Reads the spectrum of the current song on each update and keeps one level per sample for other
 * components to read. The level scene root above it announces each music handler, which replaces
 * the source and settles the scale for that song. Without a source the levels stay as they last
 * were.
 */
#include "world/effects/SpectogramSignal.h"

#include "audio/song/MusicDefinition.h"
#include "audio/song/MusicHandler.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "world/level/LevelSceneRoot.h"

namespace Vornhalt {

ENGINE_REGISTER(SpectogramSignal);

void SpectogramSignal::Describe(Engine::Fields& fields) {
    fields("sampleCount", sampleCount);
    fields("fft", fft);
    fields("channel", channel);
    fields("ScaleLog", ScaleLog);
    fields("AddToLog", AddToLog);
    fields("Sink", Sink);
    fields("SinkSpeed", SinkSpeed);
}

void SpectogramSignal::OnLoaded() {
    if (sampleCount < 1)
        throw std::invalid_argument("sampleCount must be at least 1");
    samples.resize(sampleCount);
    levels.resize(sampleCount);
}

void SpectogramSignal::OnStart() {
    const Ref<LevelSceneRoot> root = Owner().GetComponentInParent<LevelSceneRoot>();
    if (!root)
        return;
    root->MusicHandlerChanged.Add(this, &SpectogramSignal::MusicHandlerChanged);
    // Subscribing alone would miss a handler that was set before this start, so the current one is
    // taken by hand as well.
    MusicHandlerChanged(root->MusicHandler());
}

void SpectogramSignal::MusicHandlerChanged(Ref<TimingWindow::MusicHandler> musicHandler) {
    source = musicHandler;
    const Ref<MusicDefinition> song = source ? source->Song : nullptr;
    songScale = song && song->OverrideSpectogramSignalValue ? song->SpectogramSignalValue : ScaleLog;
}

void SpectogramSignal::OnUpdate() {
    if (!source)
        return;
    source->MusicPlayer().GetSpectrumData(samples, channel, fft);
    const float fall = SinkSpeed * Engine::Time::Delta();
    // Works in place, each old level being read before it is overwritten. With a scale of 1 and 10
    // added, a sample of 0.5 gives 10.5; if the level was 12 and the fall is 0.2, Sink holds it at
    // 11.8.
    std::ranges::transform(samples, levels, levels.begin(), [&](float sample, float previous) {
        const float level = std::abs(sample) * songScale + AddToLog;
        return Sink ? std::max(previous - fall, level) : level;
    });
}

} // namespace Vornhalt
