#pragma once

#include "framework/validation/PVBehaviour.h"

namespace Engine {
class Material;
}

namespace Vornhalt {

class LevelSceneRoot;

/// How a world is lit at one streak tier.
struct SkyLightIntensity {
    void Describe(Engine::Fields& fields);
    void SetRimPowerToMaterial(Engine::Material& material) const;

    float Main = 0;
    float Fill = 0;
    float groundRimPower = 0;
};

/// Holds a world's ground material, and dims its suns as the first player's streak grows.
class TransitionHub final : public PVBehaviour {
public:
    void Describe(Engine::Fields& fields) override;

    void SetLevelSceneRoot(Ref<LevelSceneRoot> root) { levelSceneRoot = root; }
    /// In free flight the suns are out, whatever the level.
    void ApplyLevel(int level, bool isInFreeFly);

    /// Shared by all of the world's ground. Zones recolour it.
    Ref<Engine::Material> GroundMaterial;

private:
    void OnValidation(const OperationResultHandler& handler) override;

    /// By tier. Fewer than four are replaced by the defaults.
    std::vector<SkyLightIntensity> LevelLight;
    Ref<LevelSceneRoot> levelSceneRoot;
};

} // namespace Vornhalt
