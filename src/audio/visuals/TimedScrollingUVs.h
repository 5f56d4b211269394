#pragma once

#include "audio/song/IPlaybackSource.h"
#include "engine/render/material/ShaderValues.h"
#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

namespace Engine {
class Renderer;
}

namespace Vornhalt {

/// Scrolls a texture of the renderer on its object by the time of some music.
class TimedScrollingUVs final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Without a source it leaves the texture alone.
    void Init(Ref<IPlaybackSource> source);

    /// The playback time at which the offset is 0.
    float TimeOffset = 0;

private:
    void OnLateUpdate() override;

    int materialIndex = 0;
    std::string textureName = "_MainTex";
    Engine::PropertyId textureId = Engine::mainTextureId;
    /// Widths and heights of the texture a second, at most one of each.
    glm::vec2 uvAnimateDirection{0};
    Ref<IPlaybackSource> playbackSource;
    Ref<Engine::Renderer> scrollRenderer;
};

} // namespace Vornhalt
