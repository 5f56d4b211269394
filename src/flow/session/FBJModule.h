#pragma once

#include "flow/session/LevelDefinition.h"
#include "framework/modules/ApplicationModule.h"

namespace Engine {
class Texture;
}

namespace Vornhalt::Modules::FBJModules {

/// Names the level of the first-boot journey.
class FBJModule final : public ApplicationModule {
public:
    void Describe(Engine::Fields& fields) override;

    Ref<Tovrask::LevelDefinition> FBJLevel;
    /// Shown while the level loads.
    Ref<Engine::Texture> loadingTexture;
};

} // namespace Vornhalt::Modules::FBJModules
