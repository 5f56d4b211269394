#pragma once

#include "ui/views/View.h"

#include <string>
#include <vector>

namespace Vornhalt {

/// The pause menu. It moves the transitions below it by hand, since game time stands still.
class ViewGamePause final : public View {
public:
    void Describe(Engine::Fields& fields) override;

    Ref<UIList> listOptions;
    Ref<UIList> listLatencyInput;
    Ref<UIList> listLatencyVideo;

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void OnUpdate() override;

    std::string listOptionsName = "*/List - Options";
    std::vector<Ref<UITransition>> transitions;
};

} // namespace Vornhalt
