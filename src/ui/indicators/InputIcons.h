#pragma once

#include "engine/input/ControllerMap.h"
#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"
#include "input/ControlType.h"

namespace Engine {
class InputPlayer;
}

namespace Vornhalt {

class InputIndicatorItemDefinition;

/// Shows the glyph of an action in the image beside it.
class ControlInputIcon final : public Engine::Component {
public:
    void SetIcon(Ref<Engine::InputPlayer> player, int mapCategoryId, int actionId,
                 Engine::Pole axisContribution);
    /// That of a hint, for the system player.
    void SetIcon(const InputIndicatorItemDefinition& definition);
};

/// Gives the `ControlInputIcon` beside it the glyph of a hint, each time it is enabled.
class CrossPlatformButtonIcon final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override;

    Ref<InputIndicatorItemDefinition> indicatorItemDefinition;
};

/// Shows an object only while the controller that was used last is of exactly one type.
class UIVisibleByControlType final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override { Follow(); }
    void OnUpdate() override { Follow(); }
    void Follow();

    Ref<Engine::SceneObject> Target;
    ControlType controlType = ControlType::None;
    ControlType currentControlType = ControlType::None;
};

} // namespace Vornhalt
