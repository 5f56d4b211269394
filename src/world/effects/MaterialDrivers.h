#pragma once

#include "engine/render/material/ShaderValues.h"
#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"
#include "world/track/chunks/ISceneEffectConnection.h"

namespace Engine {
class Material;
class Renderer;
} // namespace Engine

namespace Vornhalt {

class GameCamera;

/// Gives all shaders "_STime": a twentieth of the seconds, starting over every five minutes.
class ShaderTime final : public Engine::Component {
public:
    static constexpr Engine::PropertyId uniformName = "_STime";

private:
    void OnEnable() override { t = 0; }
    void OnUpdate() override;

    float t = 0;
};

/// Scrolls a texture of the renderer beside it, or tells a shader that scrolls by itself how fast.
class ScrollingUVs final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    Engine::Material& Scrolled() const;

    int materialIndex = 0;
    glm::vec2 uvAnimationRate{1, 0};
    std::string textureName = "_MainTex";
    bool UseSharedMaterial = false;

    Ref<Engine::Renderer> renderer;
    Engine::PropertyId textureId;
    glm::vec2 uvOffset{0};
    bool updateByScript = false;
};

/// Keeps a material's "segments" and "segmentCount" at its own.
class SetMaterialArray final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    std::vector<float> values = std::vector<float>(8);
    int valueCount = 4;

private:
    void OnUpdate() override;

    Ref<Engine::Material> material;
};

} // namespace Vornhalt

namespace Vornhalt::Effects {

/// Shows its player's sky on the renderer beside it.
class PortalConnection final : public Engine::Component, public ISceneEffectConnection {
public:
    void Initialize(Tovrask::Player& player) override;

private:
    void OnUpdate() override;

    Ref<GameCamera> gameCamera;
    Ref<Engine::Texture> portalTexture;
};

} // namespace Vornhalt::Effects
