#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"
#include "world/zones/ZoneFog.h"

namespace Engine {
class Camera;
class Cubemap;
class Material;
class ShaderValues;
class Skybox;
} // namespace Engine

namespace Vornhalt {

class AuxiliaryRendering;

/// The sky and the fog of the camera beside it. Before each picture it has two zones' skies blended into a
/// small texture, which the sky shows and which all surfaces fade into towards the far plane.
class TovraskFog final : public Engine::Component {
public:
    /// The edge of a zone's cubemap that is made in memory.
    static constexpr int CubeSize = 256;

    /// The directions through the corners of a camera's picture, one unit deep.
    struct CamScreenCorners {
        /// Looks again, once in an update.
        void EnsureUpdated(const Engine::Camera& camera);
        /// As "_Left", "_Right", "_Left2" and "_Right2".
        void WriteTo(Engine::ShaderValues& values) const;

        int frame = -1;
        // The lower two, then the upper two.
        glm::vec3 left{0};
        glm::vec3 right{0};
        glm::vec3 left2{0};
        glm::vec3 right2{0};
    };

    static Ref<Engine::Cubemap> BlackCubemap();
    static void SendCubemapsToMaterial(Engine::Material& material, const CamScreenCorners& corners,
                                       Ref<Engine::Cubemap> a, Ref<Engine::Cubemap> b);

    void Describe(Engine::Fields& fields) override;

    ZoneFog GetValues() const;
    void SetValues(const ZoneFog& zoneFog, float t);

    /// Has another fog, or none, follow this one's skies and start.
    void SetFogToCloneSettingsTo(Ref<TovraskFog> fog);
    /// Hands them on to that fog.
    void ValuesAreUpdates();

    /// The sky of the zone before and that of the zone now, and the blend from the one to the other.
    Ref<Engine::Cubemap> CubemapA;
    Ref<Engine::Cubemap> CubemapB;
    float LightCubemapT = 0;

    float startDistance = 0;
    /// 1 for a fog that eases in and out, 0 for one that thickens evenly.
    float LinearToEaseInOut = 1;
    /// The progress of the latest change of fog.
    float curveT = 0;
    /// How high the haze reaches that hides the stars and moons at the horizon.
    float CustomFogFactor = 0.5f;
    bool renderSkyBeyondFarclip = true;
    int playerIndex = 0;
    /// Without one, things fade into the camera's background colour.
    Ref<Vornhalt::AuxiliaryRendering> AuxiliaryRendering;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override { ValuesAreUpdates(); }
    void PreparePicture();

    Ref<Engine::Camera> cachedCamera;
    Ref<Engine::Skybox> skybox;
    Ref<TovraskFog> clonedFog;
    CamScreenCorners corners;
};

} // namespace Vornhalt
