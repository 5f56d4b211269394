#pragma once

#include "engine/content/Asset.h"
#include "engine/content/Element.h"
#include "engine/render/gl/GpuCopy.h"
#include "engine/render/material/RenderState.h"
#include "engine/render/material/ShaderValues.h"

namespace Engine {

/// A ".shader" file: GLSL with includes, a render state and property defaults (docs/content/rendering.md).
/// It is read at once but compiled only when it is first drawn with.
class Shader final : public Asset {
public:
    /// A uniform that it declares.
    struct Property {
        std::string name;
        PropertyId id;
        std::string type; ///< As in GLSL.
        bool isArray = false;
        /// For a texture: the colour that stands in for a missing one.
        ShaderValues::Value fallback;

        bool IsTexture() const { return type.starts_with("sampler"); }
        /// Reads a value of its type, as written in a shader or a material. Throws a `ContentError`.
        glm::vec4 ReadVector(const Element& text) const;
    };

    /// Lines of GLSL, each knowing its file and line.
    using Source = std::vector<Element>;

    struct Pass {
        Source vertex;
        Source fragment;
    };

    /// A file that cannot be read makes a shader that draws nothing, and is named in the log.
    void Import(const std::string& path) override;
    bool StandInFor(const std::string& path) override;

    const std::string& File() const { return file; }
    const RenderState& State() const { return state; }
    std::span<const Pass> Passes() const { return passes; }
    std::span<const Property> Properties() const { return properties; }
    /// Null when it declares none such.
    const Property* FindProperty(PropertyId id) const;
    /// Why it draws nothing, when it could not be read; empty otherwise. Its materials take any property.
    const std::string& Problem() const { return problem; }

private:
    friend class ShaderReader;
    friend class GpuShader;

    void Break(std::string why);

    std::string file;
    std::string problem;
    RenderState state;
    std::vector<Pass> passes;
    std::vector<Property> properties;
    mutable GpuSlot gpu;
};

} // namespace Engine
