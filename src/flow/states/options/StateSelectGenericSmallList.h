#pragma once

#include "flow/states/StateMenuModuleBase.h"

#include <glm/glm.hpp>

namespace Engine {
class Button;
}

namespace Vornhalt::Tovrask {

/// A short list of texts that opens beside the button that asked for it, and hands the chosen one on. It
/// needs at least one text.
class StateSelectGenericSmallList final : public StateMenuModuleBase {
public:
    using Submit = Callback<void(const std::string&, Engine::Button&)>;

    /// The list opens at the source button's `UIMarker`, or without one at the button itself.
    StateSelectGenericSmallList(std::shared_ptr<GameSession> session, std::vector<std::string> list,
                                Engine::Component& sourceButton, Submit OnSubmit, Action CancelAction);

    void Begin() override;
    void End() override;

private:
    void OnClickedWithMouse(const std::string& action);
    /// Runs the cancel action once.
    void OnCancelClicked();

    glm::vec3 sourceButtonPosition;
    Action CancelAction;
    Submit OnSubmit;
    std::vector<std::string> list;
};

} // namespace Vornhalt::Tovrask
