#pragma once

#include "engine/render/draw/RenderTarget.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera;
class Material;
class RenderTexture;

/// What a filter works on.
struct FilterContext {
    const Camera& camera;
    RenderTexture& source;
    /// Of what the camera has drawn.
    Texture& depth;
    RenderTarget destination;
};

/// A step between what a camera has drawn and what is shown. A camera with none that has an effect draws
/// straight to its target, which saves a full-screen pass.
class PictureFilter {
public:
    virtual ~PictureFilter() = default;

    /// False when, as it is set and at this quality level, it would change nothing.
    virtual bool HasEffect() const { return true; }
    /// Fills the destination from the source, with `Graphics::Blit`.
    virtual void Render(const FilterContext& context) = 0;

protected:
    /// The filter's own material, which the first call makes from the shader. It goes with `self`.
    Material& OwnMaterial(Object& self, std::string_view shaderPath);

private:
    Ref<Material> ownMaterial;
};

/// A filter that is a component beside a camera. They run in the order of the object's components.
class ImageEffect : public Component, public PictureFilter {};

/// A filter that a `PostProcessVolume` lists.
class PostEffect : public Asset, public PictureFilter {
public:
    void Describe(Fields& fields) override;

    /// "enabled" in content.
    bool isEnabled = true;
};

} // namespace Engine
