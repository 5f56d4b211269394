/*
 * Declares an asset that links one signal to one material, with a range of values and a switch for
 * each property that can follow.
 */
#pragma once

#include "audio/sync/ISyncComponent.h"
#include "engine/math/Curve.h"
#include "engine/render/material/ShaderValues.h"
#include "framework/validation/PRDataAsset.h"

namespace Engine {
class Material;
}

namespace Vornhalt::Modules::MusicSyncModules {

class MidiEventSignal;

/// Has properties of a shared material follow a signal, from their values at strength 0 to those at 1.
class MaterialSyncSetting final : public PRDataAsset, public ISyncComponent {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateValues() override;
    void Set(float strength);

private:
    template <class T>
    struct Range {
        T At(float strength) const;

        // While false, Set leaves the material's property as it is.
        bool isUsed = false;
        T from{};
        T to{};
    };

    void OnValidation(const OperationResultHandler& handler) override;
    void SetTextureOffset(float strength);

    Ref<MidiEventSignal> Signal;
    Range<Color> mainColor;
    Range<float> size;
    Range<float> emissionGain;
    Range<glm::vec2> textureOffset;
    // Reshapes the strength for the texture offset only.
    Engine::Curve TextureOffsetCurve;
    std::string textureName = "_MainTex";
    // Has to change along with textureName.
    Engine::PropertyId textureId = Engine::mainTextureId;
    Range<Color> emissionColor;
    // Multiplies emissionColor and goes by that range's switch; its own isUsed is not read.
    Range<float> emissionScale;
    Range<Color> particleTint;
    Range<float> particleEmissionGain;
    Ref<Engine::Material> OutMaterial;
    // Set once the missing material has been logged, and not cleared again.
    bool hasLoggedWarning = false;
};

} // namespace Vornhalt::Modules::MusicSyncModules
