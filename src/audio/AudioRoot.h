#pragma once

#include "framework/UpdateOrders.h"
#include "framework/modules/SceneRoot.h"

namespace Vornhalt::Modules::AudioModules {

class AudioManager;
class AudioObject;

/// The root of the audio scene: owns the manager and its pooled objects, and runs its queue.
class AudioRoot final : public Applications::SceneRoot {
public:
    AudioRoot();
    ~AudioRoot() override;
    void Describe(Engine::Fields& fields) override;
    int UpdateOrder() const override { return UpdateOrders::soundQueue; }

    /// Built on first use.
    AudioManager& GetAudioManagerInstance();

private:
    void OnValidateSceneRoot(const OperationResultHandler& handler) override;
    void OnStart() override { GetAudioManagerInstance(); }
    void OnLateUpdate() override;

    int PreWarmAudioObjects = 40;
    Ref<AudioObject> AudioTemplate;
    std::unique_ptr<AudioManager> audioManager;
};

} // namespace Vornhalt::Modules::AudioModules

namespace Vornhalt {

using Modules::AudioModules::AudioRoot;

} // namespace Vornhalt
