#pragma once

#include "engine/content/Asset.h"
#include "engine/render/material/RenderState.h"
#include "engine/render/material/ShaderValues.h"

namespace Engine {

class Shader;

/// A shader with values for its properties. Where it sets none, the getters give the shader's default.
class Material final : public Asset, public ShaderValues {
public:
    /// A new material that goes with its owner. A path such as "shaders/Unlit" throws a `ContentError` when
    /// there is no such shader.
    static Ref<Material> Create(Object& owner, Ref<Shader> shader);
    static Ref<Material> Create(Object& owner, std::string_view shaderPath);

    /// The one shared material of "shaders/Sprite": texture times vertex colour, blended by opacity.
    static Material& Default();

    void Describe(Fields& fields) override;

    /// A copy that goes with its owner.
    Ref<Material> Copy(Object& owner) const;
    /// Takes the other's values in place of its own.
    void CopyPropertiesFrom(const Material& other) { values = other.values; }
    /// Sets its floats, vectors and colours between those of two others; `t` is clamped to 0..1.
    void Lerp(const Material& from, const Material& to, float t);

    /// Whether its shader declares the property.
    bool HasProperty(PropertyId id) const { return FindDefault(id) != nullptr; }

    // "_Color" and "_MainTex".
    Color MainColor() const { return GetColor(mainColorId); }
    void SetMainColor(Color color) { SetColor(mainColorId, color); }
    Ref<Texture> MainTexture() const { return GetTexture(mainTextureId); }
    void SetMainTexture(Ref<Texture> texture) { SetTexture(mainTextureId, texture); }

    /// The shader's, with the material's changes.
    RenderState State() const;

    Ref<Shader> shader;
    RenderStateChanges stateChanges;

    /// The "properties" field: the values as content writes them, which takes knowing the shader.
    struct AuthoredValues {
        Material* material;
    };

private:
    friend class Renderer;

    void OnLoaded() override;
    const Value* FindDefault(PropertyId id) const override;

    AuthoredValues authored{this};
    Ref<Object> holder; ///< The renderer whose own copy this is.
};

} // namespace Engine
