#pragma once

#include "engine/audio/AudioListener.h"
#include "framework/Vocabulary.h"

namespace Vornhalt::TimingWindow {
class MusicHandler;
}

namespace Vornhalt {

/// Turns the sound of the song that its level scene is playing into levels, for scenery to move by.
class SpectogramSignal final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// This update's; zeros until a song plays.
    std::span<const float> Levels() const { return levels; }

private:
    void OnLoaded() override;
    void OnStart() override;
    void OnUpdate() override;
    void MusicHandlerChanged(Ref<TimingWindow::MusicHandler> musicHandler);

    int sampleCount = 64;
    Engine::SpectrumWindow fft = Engine::SpectrumWindow::BlackmanHarris;
    int channel = 1;
    /// A level is a sample's size times the scale, plus the other. A song may have a scale of its own.
    float ScaleLog = 1;
    float AddToLog = 10;
    /// Then no level falls faster than `SinkSpeed` a second.
    bool Sink = false;
    float SinkSpeed = 10;

    Ref<TimingWindow::MusicHandler> source;
    float songScale = 1;
    std::vector<float> samples;
    std::vector<float> levels;
};

} // namespace Vornhalt
