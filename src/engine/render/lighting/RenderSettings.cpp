/*
 * Holds one global set of surroundings and lets a component replace it. An Environment reads the
 * same fields into a copy of its own, which becomes current when it is enabled.
 */
#include "engine/render/lighting/RenderSettings.h"

#include "engine/content/Fields.h"
#include "engine/core/Global.h"
#include "engine/render/material/Material.h"
#include "engine/render/texture/Cubemap.h"

namespace Engine {
namespace {

/// Puts its settings in force whenever it is enabled.
class Environment final : public Component {
public:
    void Describe(Fields& fields) override { settings.Describe(fields); }

private:
    // Replaces every field, so values set earlier are lost, and disabling this component brings
    // none of them back.
    void OnEnable() override { RenderSettings::Current() = settings; }

    RenderSettings settings;
};

} // namespace

ENGINE_REGISTER(Environment);

RenderSettings& RenderSettings::Current() {
    return Global<RenderSettings>();
}

void RenderSettings::Describe(Fields& fields) {
    fields("ambientLight", ambientLight);
    fields("sky", sky);
    fields("reflection", reflection);
    fields("fog", fog);
    fields("fogColor", fogColor);
    fields("fogMode", fogMode);
    fields("fogDensity", fogDensity);
    fields("fogStartDistance", fogStartDistance);
    fields("fogEndDistance", fogEndDistance);
}

} // namespace Engine
