#pragma once

#include "engine/math/Curve.h"
#include "engine/render/material/ShaderValues.h"
#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

namespace Engine {
class Material;
}

namespace Vornhalt {

class SpectogramSignal;

/// Gives the shared material of the renderer beside it a signal's first 64 levels, mirrored about the middle,
/// as the red of "_Spectogram", and up to three waves as "_Wave0" and on.
class SpectogramArray : public Engine::Component {
public:
    struct SinWave {
        void Describe(Engine::Fields& fields);
        glm::vec4 GetVector4() const { return {Length, Offset, Speed, Size}; }
        float Calc(float input, float time) const;

        float Length = 0;
        float Offset = 0;
        float Speed = 0;
        float Size = 0;
    };

    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void UpdateSpectogramBitmap();
    void SetSinWaves();

    Ref<SpectogramSignal> Signal;
    std::vector<SinWave> Waves;

    Ref<Engine::Material> material;
    Ref<Engine::Texture> data;
};

class SpectogramArrayOptimized final : public SpectogramArray {};

/// The peak of a stretch of a signal's levels.
class SpectogramBand final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    float Value() const { return value; }

private:
    void OnUpdate() override;
    float Peak() const;

    Ref<SpectogramSignal> spectogramSignal;
    /// From and to, as shares of the levels.
    glm::vec2 range{0};
    /// Then it falls from a peak at the speed of the curve, which runs over `SinkDuration`.
    bool Sink = false;
    float SinkDuration = 0.3f;
    Engine::Curve speedCurve = Engine::Curve::Linear(0, 0, 1, 1);

    float value = 0;
    float SinkStartTime = 0;
};

/// Slides a material's texture by a band.
class SpectogramBandToUvOffset final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override { textureId = offsetName; }
    void OnUpdate() override;

    Ref<SpectogramBand> band;
    Engine::Curve curve = Engine::Curve::Linear(0, 0, 1, -1);
    Ref<Engine::Material> material;
    std::string offsetName = "_Illum";
    bool horizontal = false;
    glm::vec2 offset{0};
    Engine::PropertyId textureId;
};

/// A row of bars, one for each of a signal's levels but the last two. The first is `Template`, an object of
/// the scene; the others are copies, which take the place of its own children.
class SpectogramObjects final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override { CreateObjects(); }
    void OnUpdate() override;
    void CreateObjects();
    void RemoveAllChildren();

    Ref<Engine::Transform> Template;
    Ref<SpectogramSignal> Signal;
    /// From one bar to the next.
    glm::vec3 Offset{2, 0, 0};
    /// What a level of 1 adds to a bar's scale, and to its position.
    glm::vec3 ScaleMask{0, 5, 0};
    bool Scale = true;
    bool Position = true;
    /// Makes the bars anew.
    bool ForceUpdate = false;

    std::vector<Ref<Engine::Transform>> Objects;
};

} // namespace Vornhalt
