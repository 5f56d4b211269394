/*
 * Sets a texture's offset from the playback time of a source in each late update. The offset is
 * computed anew and not summed up, so it follows the music through pauses and jumps.
 */
#include "audio/visuals/TimedScrollingUVs.h"

#include "engine/content/Fields.h"
#include "engine/render/material/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace Vornhalt {

ENGINE_REGISTER(TimedScrollingUVs);

void TimedScrollingUVs::Describe(Engine::Fields& fields) {
    fields("TimeOffset", TimeOffset);
    fields("materialIndex", materialIndex);
    // Keeps the id that is used for drawing in step with the name that was read.
    fields("textureName", textureName, [this] { textureId = textureName; });
    fields("uvAnimateDirection", uvAnimateDirection);
}

void TimedScrollingUVs::Init(Ref<IPlaybackSource> source) {
    playbackSource = source;
    scrollRenderer = Owner().GetComponent<Engine::Renderer>();
}

void TimedScrollingUVs::OnLateUpdate() {
    if (!playbackSource || !scrollRenderer)
        return;
    uvAnimateDirection = glm::clamp(uvAnimateDirection, -1.f, 1.f);
    // With a `TimeOffset` of 10 and a direction of 0.5, a playback time of 12 gives an offset of
    // 1.
    const float time = static_cast<float>(playbackSource->PlaybackTime()) - TimeOffset;
    if (scrollRenderer->IsEnabled())
        scrollRenderer->OwnMaterial(materialIndex).SetTextureOffset(textureId, uvAnimateDirection * time);
}

} // namespace Vornhalt
