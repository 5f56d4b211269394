/*
 * Reads shader files line by line into passes, properties and a render state. Import runs a
 * ShaderReader, whose `stage` decides where a line goes: into the shared lines at first, then into
 * the vertex or fragment source that was begun last. A ContentError on the way ends in Break,
 * which leaves an empty shader in place of a half-read one.
 */
#include "engine/render/material/Shader.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"

#include <fmt/format.h>
#include <set>

namespace Engine {

/// Sorts the lines of a shader file, and of those that it includes, into passes, properties and state.
class ShaderReader {
public:
    explicit ShaderReader(Shader& shader) : shader(shader) {}

    void Read(const std::string& path) {
        ReadFile(path);
        if (shader.passes.empty())
            throw ContentError(path, "There is no \"#pragma fragment\"");
        shader.state = changes.AppliedTo({});
    }

private:
    /// The source of a stage, and the files that are in it, each of them once.
    struct Section {
        Shader::Source lines;
        std::set<std::string> files;
    };

    void ReadFile(const std::string& path) {
        const std::string text = ContentFiles::Read(path);
        Element line{.file = std::make_shared<std::string>(path)};
        for (const std::string_view piece : Split(text, "\n")) {
            line.text = Trim(piece.substr(0, piece.find("//")));
            // Counted before empty lines are dropped, so that errors name the right line.
            ++line.line;
            if (!line.text.empty())
                ReadLine(line);
        }
    }

    void ReadLine(const Element& line) {
        const std::vector<std::string_view> words = SplitTrimmed(line.text);
        if (words[0] == "#include" && words.size() == 2)
            Include(line, std::string(Trim(words[1], "\"")));
        else if (words[0] == "#pragma" && words.size() > 1)
            ReadPragma(line, words);
        else
            Add(words[0] == "uniform" ? ReadUniform(line) : line);
    }

    // A file goes into each stage at most once. What the shared part includes is in every stage
    // already, while a file included by the vertex stage is read again for the fragment stage. The
    // name is noted before the file is read, so files that include each other come to an end.
    void Include(const Element& line, const std::string& path) {
        if (!ContentFiles::Exists(path))
            line.Fail(fmt::format("There is no file \"{}\"", path));
        if (!shared.files.contains(path) && (stage ? stageFiles : shared.files).insert(path).second)
            ReadFile(path);
    }

    void ReadPragma(const Element& line, std::span<const std::string_view> words) {
        if (words[1] == "vertex") {
            BeginStage(vertex);
        } else if (words[1] == "fragment") {
            if (!stage)
                line.Fail("\"#pragma vertex\" must come first");
            // Every fragment stage starts a new pass with its own copy of the vertex source, so
            // one vertex stage can serve several passes. Growing `passes` may move the earlier
            // ones, but `stage` is pointed at the new one at once.
            BeginStage(shader.passes.emplace_back(Shader::Pass{vertex}).fragment);
        } else {
            // The second word names a field of RenderStateChanges and the third is its value.
            Element setting = line.WithText(words.size() == 3 ? words[2] : "");
            setting.name = words[1];
            ContentReader().ReadField(Fields(changes), setting, "#pragma");
        }
    }

    void BeginStage(Shader::Source& source) {
        stage = &source;
        // Each stage is compiled by itself, so it needs the shared lines at its start.
        source = shared.lines;
        stageFiles.clear();
    }

    void Add(const Element& line) { (stage ? *stage : shared.lines).push_back(line); }

    /// Notes the property, and gives the line without its default, which GLSL would refuse.
    Element ReadUniform(const Element& line) {
        // "uniform float _Size = 2;" splits into "uniform float _Size" and "2", and the source
        // keeps "uniform float _Size;". An array has a fourth word, its length, and takes no
        // default.
        const std::vector<std::string_view> sides = SplitTrimmed(line.text, "=;");
        const std::vector<std::string_view> words = SplitTrimmed(sides[0], " \t[]");
        const bool isArray = sides[0].ends_with(']');
        if (words.size() != (isArray ? 4 : 3) || sides.size() > (isArray ? 1 : 2) ||
            !line.text.ends_with(';') || sides[0].find(',') != std::string_view::npos)
            line.Fail("A uniform is written \"uniform type name;\" or \"uniform type name = default;\"");

        Shader::Property property{
            std::string(words[2]), words[2], std::string(words[1]), isArray, {words[2]}};
        if (sides.size() == 2) {
            Element value = line.WithText(sides[1]);
            value.name = property.name;
            property.fallback.vector = property.ReadVector(value);
        } else if (property.name.ends_with("Tiling")) {
            // Scale 1 and offset 0, since zeros would scale the texture's coordinates to nothing.
            property.fallback.vector = {1, 1, 0, 0};
        }
        // Both stages may declare the same uniform; the first declaration gives the type and the
        // default.
        if (!shader.FindProperty(property.id))
            shader.properties.push_back(std::move(property));
        return line.WithText(std::string(sides[0]) + ";");
    }

    Shader& shader;
    RenderStateChanges changes;
    Section shared;
    Shader::Source vertex;
    Shader::Source* stage = nullptr;
    std::set<std::string> stageFiles;
};

ENGINE_IMPORT(Shader, ".shader");

glm::vec4 Shader::Property::ReadVector(const Element& text) const {
    if (Trim(text.PlainText()).starts_with('#'))
        return ReadValue<Color>(text).ToVector();
    // Anything that is not a vector or a texture takes one number. Parts beyond the size stay 0.
    const std::size_t size = type == "vec2" ? 2 : type == "vec3" ? 3 : type == "vec4" || IsTexture() ? 4 : 1;
    glm::vec4 vector(0);
    ReadNumbers({&vector.x, size}, text, true);
    return vector;
}

void Shader::Import(const std::string& path) {
    file = path;
    try {
        ShaderReader(*this).Read(path);
    } catch (const ContentError& error) {
        Break(error.what());
    }
}

bool Shader::StandInFor(const std::string& path) {
    file = path;
    Break(ContentError(path, "There is no such shader").what());
    return true;
}

// Whatever is drawn with it is left out, and the rest of the game goes on.
void Shader::Break(std::string why) {
    problem = std::move(why);
    passes.clear();
    properties.clear();
    state = {};
    Log::Error("{}; what it draws is left out", problem);
}

// Points into `properties`, so it must not be kept past a Break.
const Shader::Property* Shader::FindProperty(PropertyId id) const {
    const auto found = std::ranges::find(properties, id, &Property::id);
    return found != properties.end() ? &*found : nullptr;
}

} // namespace Engine
