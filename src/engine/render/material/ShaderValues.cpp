/*
 * Keeps a plain list with at most one entry for each property, searched from the front. Setters go
 * through Edit, which adds a missing entry, and most getters through FindOrDefault, where a
 * subclass can supply a default.
 */
#include "engine/render/material/ShaderValues.h"

#include "engine/core/Global.h"

#include <algorithm>

namespace Engine {

void ShaderValues::SetFloatArray(PropertyId id, std::span<const float> floats) {
    Edit(id).floats.assign(floats.begin(), floats.end());
}

void ShaderValues::SetTextureScale(PropertyId texture, glm::vec2 scale) {
    // Scale and offset share one vector, so the other half is read and written back. Scale 2, 2 on
    // a texture with no tiling yet stores 2, 2, 0, 0.
    SetVector(texture.Tiling(), glm::vec4(scale, GetTextureOffset(texture)));
}

void ShaderValues::SetTextureOffset(PropertyId texture, glm::vec2 offset) {
    SetVector(texture.Tiling(), glm::vec4(GetTextureScale(texture), offset));
}

glm::vec4 ShaderValues::GetVector(PropertyId id) const {
    const Value* value = FindOrDefault(id);
    return value ? value->vector : glm::vec4(0);
}

std::span<const float> ShaderValues::GetFloatArray(PropertyId id) const {
    // The span looks into the stored floats, so setting or removing values can invalidate it.
    const Value* value = FindOrDefault(id);
    return value ? value->floats : std::span<const float>();
}

Ref<Texture> ShaderValues::GetTexture(PropertyId id) const {
    // Skips the defaults, because a shader's default for a texture is a colour and not a texture.
    const Value* value = Find(id);
    return value ? value->texture : nullptr;
}

glm::vec2 ShaderValues::GetTextureScale(PropertyId texture) const {
    const Value* tiling = FindOrDefault(texture.Tiling());
    // Not left to GetVector, whose zeros would be a scale of 0.
    return tiling ? glm::vec2(tiling->vector) : glm::vec2(1);
}

glm::vec2 ShaderValues::GetTextureOffset(PropertyId texture) const {
    const glm::vec4 tiling = GetVector(texture.Tiling());
    return {tiling.z, tiling.w};
}

const ShaderValues::Value* ShaderValues::Find(PropertyId id) const {
    const auto found = std::ranges::find(values, id, &Value::id);
    return found != values.end() ? &*found : nullptr;
}

void ShaderValues::Remove(PropertyId id) {
    std::erase_if(values, [id](const Value& value) { return value.id == id; });
}

// The reference holds only until another entry is added or removed, as that may move the list.
ShaderValues::Value& ShaderValues::Edit(PropertyId id) {
    const auto found = std::ranges::find(values, id, &Value::id);
    return found != values.end() ? *found : values.emplace_back(Value{id});
}

const ShaderValues::Value* ShaderValues::FindOrDefault(PropertyId id) const {
    const Value* value = Find(id);
    return value ? value : FindDefault(id);
}

ShaderValues& GlobalShaderValues() {
    return Global<ShaderValues>();
}

} // namespace Engine
