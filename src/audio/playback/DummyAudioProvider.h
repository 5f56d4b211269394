/*
 * Answers each call as if no sound existed. Requests are refused, not queued, so nothing asked for
 * here is played later, and the actions that come with them are not called.
 */
#pragma once

#include "audio/playback/IAudioProvider.h"

namespace Vornhalt::Modules::AudioModules {

/// Plays nothing: the provider until the audio module has loaded.
class DummyAudioProvider final : public IAudioProvider {
public:
    bool Play(int, float, float, float, AudioObjectAction) override { return false; }
    bool PlaySingleInstance(int, bool, float, float, float) override { return false; }
    bool Stop(int, float, bool) override { return false; }
    void StopAll(float, bool) override {}
    bool Pause(int) override { return false; }
    void PauseAll() override {}
    bool Resume(int) override { return false; }
    void ResumeAll() override {}
    // The same answer that `AudioManager` gives for an item without instances.
    double GetSingleInstanceTime(int) const override { return 0; }
    bool IsInstanceHeard(int) const override { return false; }
    bool IsInstancePlaying(int) const override { return false; }
    bool IsInstancePaused(int) const override { return false; }
    void SetSnapshot(std::string_view, std::string_view, float) override {}
    void SetVolume(std::string_view, std::string_view, float, float) override {}
    // No listener is made, so callers have to allow for null.
    Ref<Engine::AudioListener> SetAudioListener(Engine::Transform&) override { return nullptr; }
};

} // namespace Vornhalt::Modules::AudioModules
