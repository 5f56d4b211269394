#pragma once

#include "audio/AudioModule.h"
#include "audio/items/AudioItem.h"
#include "framework/loading/ApplicationModuleLoader.h"
#include "support/SoundTest.h"

namespace Testing {

/// A sound test that can load the game's audio module.
class AudioTest : public SoundTest {
public:
    static Vornhalt::IAudioProvider& Provider() { return Vornhalt::AudioModule::AudioProvider(); }

    /// Takes a step of the routine in each update until it ends.
    void Finish(Engine::Routine routine) {
        while (routine.Step())
            Step();
    }

    template <class T>
    Engine::Ref<T> LoadModule() {
        Engine::Ref<T> module;
        Finish(std::make_shared<Vornhalt::Applications::ApplicationModuleLoader<T>>(
                   Engine::SimpleName<T>(), [&module](Engine::Ref<T> loaded) { module = loaded; },
                   Vornhalt::Applications::LoadHandlers{})
                   ->GetEnumerator());
        return module;
    }
};

} // namespace Testing
