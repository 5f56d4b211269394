/*
 * Lists the material as a named field; the pipeline reads it when choosing a camera's sky.
 */
#include "engine/render/camera/Skybox.h"

#include "engine/content/Fields.h"
#include "engine/render/material/Material.h"

namespace Engine {

ENGINE_REGISTER(Skybox);

void Skybox::Describe(Fields& fields) {
    fields("material", material);
}

} // namespace Engine
