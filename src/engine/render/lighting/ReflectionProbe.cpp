/*
 * Renders the surroundings of a probe into its own cubemap. Enabling and RequestRender only mark
 * the probe as due; RenderIfDue does the work, making cubemap and camera the first time and
 * reusing both afterwards.
 */
#include "engine/render/lighting/ReflectionProbe.h"

#include "engine/content/Fields.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/draw/Enabled.h"
#include "engine/render/draw/Graphics.h"
#include "engine/render/texture/Cubemap.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

ENGINE_REGISTER(ReflectionProbe);

void ReflectionProbe::Describe(Fields& fields) {
    fields("mode", mode);
    fields("refresh", refresh);
    fields("customTexture", customTexture);
    fields("cullingMask", cullingMask);
    fields("resolution", resolution);
}

void ReflectionProbe::OnEnable() {
    Enabled<ReflectionProbe>::Add(*this);
    // Or-ing keeps a request that was made before the probe was enabled.
    isDue |= refresh == Refresh::OnEnable;
}

void ReflectionProbe::OnDisable() {
    Enabled<ReflectionProbe>::Remove(*this);
}

void ReflectionProbe::RenderIfDue() {
    // The mark is used up even in custom mode, so it cannot set off a render after a later switch
    // to realtime.
    const bool isWanted = std::exchange(isDue, false) || refresh == Refresh::EveryFrame;
    if (!isWanted || mode == Mode::Custom)
        return;
    if (!seen) {
        seen = Cubemap::Create(*this, resolution);
        // In no scene, so that nobody who looks for cameras finds it.
        eye = SceneObject::CreateTemplate("Reflection eye")->AddComponent<Camera>();
        Own(eye->Owner());
    }
    eye->Transform().SetPosition(Transform().Position());
    eye->cullingMask = cullingMask;
    Graphics::RenderToCubemap(*eye, *seen);
}

} // namespace Engine
