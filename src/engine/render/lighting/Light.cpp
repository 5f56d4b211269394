/*
 * Lists a light among the enabled ones from OnEnable until OnDisable, and ties its fields to the
 * names that content uses.
 */
#include "engine/render/lighting/Light.h"

#include "engine/content/Fields.h"
#include "engine/render/draw/Enabled.h"

namespace Engine {

ENGINE_REGISTER(Light);

void Light::Describe(Fields& fields) {
    fields("type", type);
    fields("color", color);
    fields("intensity", intensity);
    fields("range", range);
    fields("cullingMask", cullingMask);
}

void Light::OnEnable() {
    Enabled<Light>::Add(*this);
}

void Light::OnDisable() {
    Enabled<Light>::Remove(*this);
}

} // namespace Engine
