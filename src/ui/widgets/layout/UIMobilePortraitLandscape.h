#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

namespace Vornhalt {

/// Re-anchors its rectangle and swaps objects when the device is turned. It acts only when the two
/// orientations' anchors differ.
class UIMobilePortraitLandscape final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    bool IsLandscape() const { return isLandscape; }

private:
    void OnCreate() override { Follow(); }
    void OnUpdate() override { Follow(); }
    void Follow();

    /// Four numbers each: the lower left anchor, then the upper right one.
    Engine::Rect LandscapeOverride{0, 0, 1, 1};
    Engine::Rect PortraitOverride{0, 0, 1, 1};
    std::vector<Ref<Engine::SceneObject>> landscapeObjects;
    std::vector<Ref<Engine::SceneObject>> portraitObjects;
    /// Whether the offsets below are applied too: those of the left, top, right and bottom edge.
    bool UseOverride = false;
    Engine::Rect landscapeOverrideTransform;
    Engine::Rect portraitOverrideTransform;

    bool isLandscape = false;
    Engine::Rect LastOverride;
};

} // namespace Vornhalt
