#pragma once

#include "framework/validation/PVBehaviour.h"

#include <array>

namespace Engine {
class Camera;
class Cubemap;
class Light;
class ReflectionProbe;
} // namespace Engine

namespace Vornhalt {

/// The colours of a sky's lights: up, north, east, south, west, down, the main sun and the fill sun.
using SkyColors = std::array<Color, 8>;

/// A world's lights and reflection probes. Zones recolour them, and the streak tier dims the two suns.
class TovraskSky final : public PVBehaviour {
public:
    /// The one that was enabled last.
    static Ref<TovraskSky> Instance();

    void Describe(Engine::Fields& fields) override;

    /// Finds its camera and probes, once.
    void Init();

    /// Black for a light that it lacks.
    SkyColors GetColors() const;
    void SetColors(const SkyColors& colors);
    void SetIntensityToMainAndFill(float main, float fill);
    /// Switches all but the suns.
    void EnabledLights(bool on);

    /// Has the probes mirror A, or B once the blend has reached 1.
    void UpdateCubemapToReflectionProbe(Ref<Engine::Cubemap> cubemapA, Ref<Engine::Cubemap> cubemapB,
                                        float lightCubemapT);
    void DisableContinousReflectionProbes();
    void EnableContinousReflectionProbes();
    void RenderReflectionProbes();
    /// Draws what its camera sees all around; false without one.
    bool RenderToCubemap(Engine::Cubemap& cubemap);

    /// The cubemap if it is set, or else `SceneRenderedCubemap`, or else a black one.
    Ref<Engine::Cubemap> OrFallback(Ref<Engine::Cubemap> cubemap) const;

    Ref<Engine::Cubemap> SceneRenderedCubemap;
    /// Whether a change of colours has the probes look again.
    bool useReflectionProbes = true;

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void OnEnable() override;
    void OnStart() override { Init(); }
    void OnUpdate() override;

    std::array<Ref<Engine::Light>, std::tuple_size_v<SkyColors>> lights;
    Ref<Engine::Camera> thisCamera;
    std::vector<Ref<Engine::ReflectionProbe>> reflectionProbes;
    bool inited = false;
    bool updateReflectionProbles = false;
};

} // namespace Vornhalt
