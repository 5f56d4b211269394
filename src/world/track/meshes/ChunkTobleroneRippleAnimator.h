#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"
#include "gameplay/chart/ModeType.h"

#include <optional>

namespace Engine {
class Material;
class Renderer;
} // namespace Engine

namespace Vornhalt {

/// Shows, hides and flashes the tunnel on its object, by blending through sequences of materials.
class ChunkTobleroneRippleAnimator : public Engine::Component {
public:
    enum class Mode { Pickup, FailedPickup, LargerEffects, Show, Hide };

    struct MaterialTransitionData {
        Ref<Engine::Material> Material;
        /// The seconds that the blend to the next entry takes.
        float duration = 0;

        void Describe(Engine::Fields& fields);
    };

    void Describe(Engine::Fields& fields) override;

    /// The tunnel is there for rolling only.
    void ChangeMode(SteerMode steerMode);
    /// Starts a sequence, with a colour for its ripple.
    void Fire(Color color, Mode newMode);
    /// Clears the ripple's colour and activates its object.
    void Reset();

protected:
    using Sequence = std::vector<MaterialTransitionData>;

    virtual const Sequence& GetMaterialTransitionData(Mode sequenceMode) const;
    /// The tunnel's own material, which it changes.
    virtual Engine::Material& TargetMaterial() const;

private:
    void OnUpdate() override;
    void Start(Mode newMode);
    void ProcessSequence();

    void SetHidden();
    void SetNoEffect();
    /// Gives the tunnel a look between two others.
    void SetLook(const Engine::Material& from, const Engine::Material& to, float t);
    void ApplyAlpha();

    Engine::Renderer& MeshRenderer() const;

protected:
    // The looks that it rests with.
    Ref<Engine::Material> NoEffect;
    Ref<Engine::Material> Hidden;
    /// For both kinds of pickup.
    Sequence Effects;
    Sequence ShowEffects;
    Sequence HideEffects;
    Sequence LargeEffects;
    /// Multiplies the opacity of every look.
    float Alpha = 1;

private:
    Color rippleColor = Color::clear;
    /// Of the running sequence, in the engine's scaled time.
    std::optional<float> startTime;
    Mode mode = Mode::Pickup;
    SteerMode currentSteerMode = SteerMode::Roll;
};

} // namespace Vornhalt
