#pragma once

#include "engine/render/post/PictureFilter.h"
#include "world/sky/TovraskFog.h"

#include <array>

namespace Vornhalt {

/// Lays up to four players' pictures out as a split screen, in place of what its camera has drawn.
class Compose final : public Engine::PostEffect {
public:
    using Images = std::array<Ref<Engine::Texture>, 4>;

    void Describe(Engine::Fields& fields) override;
    void Render(const Engine::FilterContext& context) override;

    int ImageCount = 2;
    Images images;
};

/// Hands its textures to the `Compose` of the volume beside it, as soon as there is one. The players'
/// pictures come to it finished, so it switches off that volume's antialiasing, which would only blur them.
class TovraskCompose final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// An index that is no player's stores nothing.
    void SetTexture(int playerIndex, Ref<Engine::Texture> texture);
    void SetPlayerCount(int count);

private:
    void OnEnable() override;
    void OnUpdate() override;

    Compose::Images textures;
    int playerCount = 2;
    bool isDirty = false;
};

/// Fog as a pass over the finished picture, for surfaces whose shaders have none. It costs a whole screen,
/// which is why the worlds do without.
class CubemapFog final : public Engine::PostEffect {
public:
    void Describe(Engine::Fields& fields) override;
    void Render(const Engine::FilterContext& context) override;

private:
    /// How thick it gets.
    float blend = 0.5f;
    /// x and y: the depths, from 0 at the near plane to 1 at the far one, between which it thickens.
    glm::vec4 shaderparams{0};
    Ref<Engine::Texture> SkyboxTexture;
    /// In place of the camera's.
    Ref<Engine::Texture> CustomDepthTexture;
};

/// Base of the effects that look into two blended cubemaps, through authored corners.
class CubemapBlendEffect : public Engine::PostEffect {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    Engine::Material& MaterialWithSkies(std::string_view shaderPath);

private:
    float CubemapT = 0.5f;
    TovraskFog::CamScreenCorners corners;
    Ref<Engine::Cubemap> CubemapA;
    Ref<Engine::Cubemap> CubemapB;
};

/// A `CubemapFog` that needs no picture of the sky.
class CubemapFogOld final : public CubemapBlendEffect {
public:
    void Describe(Engine::Fields& fields) override;
    void Render(const Engine::FilterContext& context) override;

private:
    float blend = 0.5f;
    glm::vec4 shaderparams{0};
};

/// Paints the sky into a texture, and passes the picture on as it is.
class TovraskDynamicSkybox final : public CubemapBlendEffect {
public:
    void Describe(Engine::Fields& fields) override;
    bool HasEffect() const override { return bool(TargetTexture); }
    void Render(const Engine::FilterContext& context) override;

private:
    Ref<Engine::RenderTexture> TargetTexture;
};

/// Only marks its object.
class PostEffectsCamera final : public Engine::Component {};

} // namespace Vornhalt
