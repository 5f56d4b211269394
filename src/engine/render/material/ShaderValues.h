#pragma once

#include "engine/core/NameHash.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <span>
#include <string>
#include <vector>

namespace Engine {

class Texture;

/// Names a value of a shader. Keep one as a constant, or as a member, rather than hashing in every update.
struct PropertyId {
    int hash = noNameHash;

    constexpr PropertyId() = default;
    constexpr PropertyId(std::string_view name) : hash(NameHash(name)) {}
    constexpr PropertyId(const char* name) : hash(NameHash(name)) {}
    PropertyId(const std::string& name) : hash(NameHash(name)) {}

    /// For a texture, the property with "Tiling" after its name: the scale in x and y, the offset in z and w.
    constexpr PropertyId Tiling() const {
        PropertyId tiling;
        tiling.hash = ExtendNameHash(hash, "Tiling");
        return tiling;
    }

    bool operator==(const PropertyId&) const = default;
};

inline constexpr PropertyId mainTextureId = "_MainTex";
inline constexpr PropertyId mainColorId = "_Color";

/// Values for shaders, by property: a material's, a camera's, one draw's or the global ones. Setting one
/// that is there already allocates nothing.
class ShaderValues {
public:
    struct Value {
        PropertyId id;
        glm::vec4 vector{0};       ///< A float, a vector or a colour.
        std::vector<float> floats; ///< An array or a matrix.
        Ref<Texture> texture;
    };

    virtual ~ShaderValues() = default;

    void SetFloat(PropertyId id, float value) { Edit(id).vector = {value, 0, 0, 0}; }
    void SetInt(PropertyId id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetVector(PropertyId id, glm::vec4 value) { Edit(id).vector = value; }
    void SetVector(PropertyId id, glm::vec3 value) { Edit(id).vector = {value, 0}; }
    void SetColor(PropertyId id, Color value) { Edit(id).vector = value.ToVector(); }
    /// Also for an array of vectors, one part after another.
    void SetFloatArray(PropertyId id, std::span<const float> floats);
    void SetMatrix(PropertyId id, const glm::mat4& value) { SetFloatArray(id, {&value[0][0], 16}); }
    void SetTexture(PropertyId id, Ref<Texture> texture) { Edit(id).texture = texture; }
    void SetTextureScale(PropertyId texture, glm::vec2 scale);
    void SetTextureOffset(PropertyId texture, glm::vec2 offset);

    // What has no value reads as zero or unset; a texture's scale as 1.
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    glm::vec4 GetVector(PropertyId id) const;
    Color GetColor(PropertyId id) const { return Color::FromVector(GetVector(id)); }
    std::span<const float> GetFloatArray(PropertyId id) const;
    Ref<Texture> GetTexture(PropertyId id) const;
    glm::vec2 GetTextureScale(PropertyId texture) const;
    glm::vec2 GetTextureOffset(PropertyId texture) const;

    /// Null when it has not been set here.
    const Value* Find(PropertyId id) const;
    void Remove(PropertyId id);

protected:
    /// What the getters give for a property that has not been set; may be null.
    virtual const Value* FindDefault(PropertyId) const { return nullptr; }

    std::vector<Value> values;

private:
    Value& Edit(PropertyId id);
    const Value* FindOrDefault(PropertyId id) const;
};

/// What every shader sees of the properties that its material and camera do not set.
ShaderValues& GlobalShaderValues();

} // namespace Engine
