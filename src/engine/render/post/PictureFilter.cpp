/*
 * Makes a filter's material on the first request and keeps it, so the `shaderPath` of later calls
 * is not looked at.
 */
#include "engine/render/post/PictureFilter.h"

#include "engine/content/Fields.h"
#include "engine/render/material/Material.h"

namespace Engine {

Material& PictureFilter::OwnMaterial(Object& self, std::string_view shaderPath) {
    if (!ownMaterial)
        ownMaterial = Material::Create(self, shaderPath);
    return *ownMaterial;
}

void PostEffect::Describe(Fields& fields) {
    fields("enabled", isEnabled);
}

} // namespace Engine
