/*
 * Compiles shader passes into programs, one for each set of textures present, and feeds them their
 * values. `GpuShader` fixes the order of a shader's textures, which sets both their units and
 * their bits in the mask, and keeps the programs by pass and mask. A `GpuProgram` lists its
 * uniforms once after linking, matches them with the shader's properties, and on each use looks
 * their values up through `ValueSources`. It remembers what it sent last, so unchanged values cost
 * no call. Errors from the driver are traced back to the line of content they came from.
 */
#include "engine/render/gl/GpuShader.h"

#include "engine/core/Strings.h"
#include "engine/render/gl/GpuMesh.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace Engine {
namespace {

/// As many as every device has.
constexpr std::size_t mostTextures = 16;

std::string Preamble(GLenum stage, const Shader& shader, unsigned textureMask) {
    std::string text = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    text += stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out\n" : "#define VARYING in\n";
    // Each set bit defines a macro for its texture: `_Gloss` and `Gloss` both give `HAS_Gloss`.
    // The mask is shifted once per texture, so 5 stands for the first and the third.
    for (const Shader::Property* texture : GpuShader::Of(shader).Textures()) {
        if (textureMask & 1)
            text +=
                fmt::format("#define HAS{}{}\n", texture->name.starts_with('_') ? "" : "_", texture->name);
        textureMask >>= 1;
    }
    // Restarts the line count after the preamble, so that the driver's line numbers are those of
    // the source, which `FailCompiling` relies on.
    return text + "precision highp sampler2D;\n#line 1\n";
}

template <class GetLog>
std::string FirstLogLine(GLuint object, GetLog getLog) {
    // The array is zeroed and OpenGL ends what it writes with a zero, so a long log is cut off but
    // can still be read as a string.
    std::array<char, 2048> log{};
    getLog(object, log.size(), nullptr, log.data());
    const std::vector<std::string_view> lines = SplitTrimmed(log.data(), "\n");
    const auto error =
        std::ranges::find_if(lines, [](auto line) { return line.find("warning") == line.npos; });
    return error != lines.end() ? std::string(*error) : "The driver refuses it";
}

/// Drivers write "0:12(5): error: ..." or "ERROR: 0:12: ...", counting the lines that they were given.
[[noreturn]] void FailCompiling(const Shader& shader, const Shader::Source& source, std::string_view log) {
    // In "ERROR: 0:12: text", `place` is at the 0 and `message` at the colon after 12, so the
    // number between them is read as 12 and "text" is what remains. In "0:12(5): error: text" the
    // number ends at the bracket. A log of another form leaves the line at 0, and the whole log is
    // then reported against the shader's file.
    const std::size_t place = log.find("0:");
    const std::size_t message = log.find(": ", place);
    std::size_t line = 0;
    if (message != log.npos)
        std::from_chars(log.data() + place + 2, log.data() + message + 1, line);
    if (line < 1 || line > source.size())
        throw ContentError(shader.File(), log);
    const Element& culprit = source[line - 1];
    const std::string includer = *culprit.file == shader.File() ? "" : " (in " + shader.File() + ")";
    culprit.Fail(std::string(log.substr(message + 2)) + includer);
}

void AddStage(GLuint program, GLenum stage, const Shader& shader, const Shader::Source& source,
              unsigned textureMask) {
    std::string text = Preamble(stage, shader, textureMask);
    // One newline per element keeps line n of the text at `source[n - 1]`.
    for (const Element& line : source)
        text.append(line.text).append("\n");
    const GLuint compiled = glCreateShader(stage);
    const char* letters = text.c_str();
    glShaderSource(compiled, 1, &letters, nullptr);
    glCompileShader(compiled);
    // From here on it goes with the program.
    glAttachShader(program, compiled);
    glDeleteShader(compiled);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(compiled, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled)
        FailCompiling(shader, source, FirstLogLine(compiled, glGetShaderInfoLog));
}

void Link(GLuint program, const Shader& shader) {
    // Locations take effect at the next link, so they are bound before it. Giving them to every
    // program alike lets any mesh's vertex array serve any shader.
    for (GLuint input = 0; input < std::size(vertexInputNames); ++input)
        glBindAttribLocation(program, input, vertexInputNames[input]);
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked)
        throw ContentError(shader.File(), FirstLogLine(program, glGetProgramInfoLog));
}

/// None for a type that no value can be given for.
std::optional<int> FloatCount(GLenum type, int count) {
    // An array needs its element's size times its length: four `vec3` take 12 floats. Integers are
    // accepted singly, not as arrays.
    constexpr std::pair<GLenum, int> sizes[] = {
        {GL_FLOAT, 1}, {GL_FLOAT_VEC2, 2}, {GL_FLOAT_VEC3, 3}, {GL_FLOAT_VEC4, 4}, {GL_FLOAT_MAT4, 16}};
    for (const auto& [known, size] : sizes)
        if (type == known)
            return size * count;
    return type == GL_INT && count == 1 ? std::optional(1) : std::nullopt;
}

} // namespace

const ShaderValues::Value& ValueSources::Find(const Shader::Property& property) const {
    for (const ShaderValues* source : list)
        if (const ShaderValues::Value* value = source ? source->Find(property.id) : nullptr)
            if (value->texture || !property.IsTexture())
                return *value;
    return property.fallback;
}

GpuProgram::GpuProgram(const Shader& shader, int pass, unsigned textureMask) : name(glCreateProgram()) {
    // A constructor that throws gets no destructor call, so the program is deleted here, and its
    // attached stages go with it.
    try {
        if (!shader.Problem().empty())
            throw std::runtime_error(shader.Problem());
        if (pass < 0 || pass >= std::ssize(shader.Passes()))
            throw ContentError(shader.File(), fmt::format("There is no pass {}", pass));
        AddStage(name, GL_VERTEX_SHADER, shader, shader.Passes()[pass].vertex, textureMask);
        AddStage(name, GL_FRAGMENT_SHADER, shader, shader.Passes()[pass].fragment, textureMask);
        Link(name, shader);
        ListUniforms(shader);
    } catch (...) {
        glDeleteProgram(name);
        throw;
    }
}

GpuProgram::~GpuProgram() {
    glDeleteProgram(name);
}

void GpuProgram::ListUniforms(const Shader& shader) {
    // `glUniform1i` acts on the current program. Samplers are set once, here; a texture this
    // variant does not use has location -1, which OpenGL ignores.
    glUseProgram(name);
    int unit = 0;
    for (const Shader::Property* texture : GpuShader::Of(shader).Textures())
        glUniform1i(glGetUniformLocation(name, texture->name.c_str()), unit++);

    GLint uniformCount = 0;
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &uniformCount);
    for (GLint i = 0; i < uniformCount; ++i) {
        std::array<char, 256> letters{};
        GLint count = 0;
        GLenum type = 0;
        glGetActiveUniform(name, i, letters.size(), nullptr, &count, &type, letters.data());
        // OpenGL reports an array as "name[0]", while the property is called "name".
        const Shader::Property* property = shader.FindProperty(Split(letters.data(), "[").front());
        if (property && property->IsTexture())
            continue;
        const std::optional<int> floatCount = FloatCount(type, count);
        if (!property || !floatCount)
            throw ContentError(shader.File(), fmt::format("\"{}\" cannot be given a value", letters.data()));
        // The remembered values start at zero, as uniforms do after linking, so a value that is
        // all zeros need not be sent.
        uniforms.push_back({property, glGetUniformLocation(name, letters.data()), type, count,
                            std::vector<float>(*floatCount)});
    }
}

void GpuProgram::Use(const ValueSources& sources) {
    glUseProgram(name);
    for (Uniform& uniform : uniforms) {
        const ShaderValues::Value& value = sources.Find(*uniform.property);
        const bool isList = uniform.property->isArray || uniform.type == GL_FLOAT_MAT4;
        // Arrays and matrices take their numbers from the value's list, anything else from its
        // vector, of which a `vec2` uses the first two.
        const std::span<const float> floats = isList ? value.floats : std::span(&value.vector.x, 4);
        bool hasChanged = false;
        for (std::size_t i = 0; i < uniform.sent.size(); ++i) {
            // A list that is too short is filled up with zeros, and surplus numbers are ignored.
            // The loop does not stop at the first difference, because every number has to be
            // stored for the next comparison.
            const float number = i < floats.size() ? floats[i] : 0;
            hasChanged |= std::exchange(uniform.sent[i], number) != number;
        }
        if (hasChanged)
            Send(uniform);
    }
}

void GpuProgram::Send(const Uniform& uniform) {
    const float* floats = uniform.sent.data();
    switch (uniform.type) {
    case GL_INT:
        return glUniform1i(uniform.location, RoundToInt(*floats));
    case GL_FLOAT:
        return glUniform1fv(uniform.location, uniform.count, floats);
    case GL_FLOAT_VEC2:
        return glUniform2fv(uniform.location, uniform.count, floats);
    case GL_FLOAT_VEC3:
        return glUniform3fv(uniform.location, uniform.count, floats);
    case GL_FLOAT_VEC4:
        return glUniform4fv(uniform.location, uniform.count, floats);
    // What is left is `GL_FLOAT_MAT4`, as `FloatCount` lets no other type into the list.
    default:
        return glUniformMatrix4fv(uniform.location, uniform.count, GL_FALSE, floats);
    }
}

GpuShader& GpuShader::Of(const Shader& shader) {
    // Nothing is compiled while this is made, so the copy is in its place before a program's
    // construction asks for it again through `Textures`.
    if (!shader.gpu.copy)
        shader.gpu.copy = std::make_unique<GpuShader>(shader);
    return static_cast<GpuShader&>(*shader.gpu.copy);
}

GpuShader::GpuShader(const Shader& shader) : shader(shader) {
    for (const Shader::Property& property : shader.Properties())
        if (property.IsTexture())
            textures.push_back(&property);
    if (textures.size() > mostTextures)
        throw ContentError(shader.File(), fmt::format("There are more than {} textures", mostTextures));
}

GpuProgram* GpuShader::Program(int pass, unsigned textureMask) {
    // The entry goes in as null before compiling. If the constructor throws, the null stays, and
    // later calls return it instead of compiling again. Masks 1 and 3 of the same pass are two
    // programs.
    const auto [entry, isNew] = programs.try_emplace({pass, textureMask});
    if (isNew)
        entry->second = std::make_unique<GpuProgram>(shader, pass, textureMask);
    return entry->second.get();
}

} // namespace Engine
