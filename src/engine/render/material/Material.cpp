/*
 * Ties values to the shader that declares them. Describe reads the shader first, because each
 * authored property is looked up there to learn how its text is read. A material stores just the
 * values set on it; for the others, FindDefault lets the inherited getters fall back on the
 * shader.
 */
#include "engine/render/material/Material.h"

#include "engine/content/Fields.h"
#include "engine/core/Global.h"
#include "engine/render/material/Shader.h"
#include "engine/render/texture/Texture.h"

#include <fmt/format.h>

namespace Engine {
namespace {

struct DefaultMaterial {
    Ref<Material> material;
};

void ReadProperty(Material& material, const Element& entry, ContentReader& reader) {
    if (!material.shader)
        entry.Fail("The material needs its shader before its properties");
    // A shader that could not be read has nothing to check the property against, and draws nothing.
    if (!material.shader->Problem().empty())
        return;
    const Shader::Property* property = material.shader->FindProperty(entry.name);
    if (!property)
        entry.Fail(fmt::format("{} has no property \"{}\"", material.shader->File(), entry.name));
    if (property->IsTexture())
        material.SetTexture(property->id, ReadValue<Ref<Texture>>(entry, reader));
    else if (property->isArray)
        material.SetFloatArray(property->id, ReadValue<std::vector<float>>(entry, reader));
    else
        material.SetVector(property->id, property->ReadVector(entry));
}

} // namespace

template <>
struct FieldTraits<Material::AuthoredValues> {
    // Attributes and child elements are read alike, so a long value such as an array can stand in
    // an element of its own.
    static void Read(Material::AuthoredValues& values, const Element& element, ContentReader& reader) {
        if (!Trim(element.text).empty())
            element.Fail("Properties are written <properties _Name=\"value\"/>");
        for (const auto* entries : {&element.attributes, &element.children})
            for (const Element& entry : *entries)
                ReadProperty(*values.material, entry, reader);
    }
    // Copies the values and not the pointer, since each AuthoredValues must go on pointing to the
    // material that it is part of.
    static void Copy(Material::AuthoredValues& from, Material::AuthoredValues& to, Cloner&) {
        to.material->CopyPropertiesFrom(*from.material);
    }
};

ENGINE_REGISTER(Material);

// The shader must not be null, as the material takes its first name from it.
Ref<Material> Material::Create(Object& owner, Ref<Shader> shader) {
    const Ref<Material> material = CreateAsset<Material>(owner);
    material->SetName(shader->Name());
    material->shader = shader;
    return material;
}

Ref<Material> Material::Create(Object& owner, std::string_view shaderPath) {
    return Create(owner, Assets::Load<Shader>(shaderPath));
}

Material& Material::Default() {
    Ref<Material>& material = Global<DefaultMaterial>().material;
    if (!material) {
        const Ref<Shader> shader = Assets::Load<Shader>("shaders/Sprite");
        // The shader is also the owner, so the shared material goes with it.
        material = Create(*shader, shader);
    }
    return *material;
}

void Material::Describe(Fields& fields) {
    fields("shader", shader);
    stateChanges.Describe(fields);
    fields("properties", authored);
}

void Material::OnLoaded() {
    if (!shader)
        throw std::invalid_argument("A material needs a shader");
}

Ref<Material> Material::Copy(Object& owner) const {
    const Ref<Material> copy = Create(owner, shader);
    copy->SetName(Name());
    copy->stateChanges = stateChanges;
    copy->CopyPropertiesFrom(*this);
    return copy;
}

// Goes by this material's own shader. A property that none of the three sets is skipped and stays
// at its default. If one sets it, a side without a value counts with its own shader's default:
// from a default of 2 to a set 4, a `t` of 0.25 stores 2.5.
void Material::Lerp(const Material& from, const Material& to, float t) {
    for (const Shader::Property& property : shader->Properties()) {
        const PropertyId id = property.id;
        if (!property.IsTexture() && !property.isArray && (Find(id) || from.Find(id) || to.Find(id)))
            SetVector(id, Engine::Lerp(from.GetVector(id), to.GetVector(id), t));
    }
}

RenderState Material::State() const {
    return stateChanges.AppliedTo(shader->State());
}

// Null without a shader or a declaration, which also is how HasProperty tells that a property is
// not there.
const ShaderValues::Value* Material::FindDefault(PropertyId id) const {
    const Shader::Property* property = shader ? shader->FindProperty(id) : nullptr;
    return property ? &property->fallback : nullptr;
}

} // namespace Engine
