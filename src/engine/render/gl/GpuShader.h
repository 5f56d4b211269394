#pragma once

#include "engine/render/material/Shader.h"

#include <array>
#include <map>

namespace Engine {

/// Where a draw's values come from: the first that has a property gives it. Null ones are passed over.
class ValueSources {
public:
    using List = std::array<const ShaderValues*, 5>;

    explicit ValueSources(const List& list) : list(list) {}

    /// The property's own fallback when none has it.
    const ShaderValues::Value& Find(const Shader::Property& property) const;

private:
    List list;
};

/// One pass of a shader, compiled for one set of textures that are there.
class GpuProgram {
public:
    /// Bit n of `textureMask` stands for the shader's nth texture. Throws a `ContentError` that names the
    /// file and line.
    GpuProgram(const Shader& shader, int pass, unsigned textureMask);
    GpuProgram(const GpuProgram&) = delete;
    ~GpuProgram();

    /// Makes it current and hands it the values that have changed.
    void Use(const ValueSources& sources);

private:
    struct Uniform {
        const Shader::Property* property;
        int location;
        unsigned type;
        int count;
        std::vector<float> sent;
    };

    void ListUniforms(const Shader& shader);
    static void Send(const Uniform& uniform);

    unsigned name;
    std::vector<Uniform> uniforms;
};

/// The programs that have been made of a shader.
class GpuShader final : public GpuCopy {
public:
    static GpuShader& Of(const Shader& shader);

    explicit GpuShader(const Shader& shader);

    /// Its texture properties, by texture unit.
    std::span<const Shader::Property* const> Textures() const { return textures; }

    /// Compiles on first use. A faulty one throws then, and is null from then on.
    GpuProgram* Program(int pass, unsigned textureMask);

private:
    const Shader& shader;
    std::vector<const Shader::Property*> textures;
    std::map<std::pair<int, unsigned>, std::unique_ptr<GpuProgram>> programs;
};

} // namespace Engine
