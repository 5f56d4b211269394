#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/events/Handlers.h"
#include "framework/Vocabulary.h"

namespace Vornhalt {

/// Calls back when the event system selects its object.
class SelectDispatcher final : public Engine::Component, public Engine::SelectHandler {
public:
    void OnSelect() override { Selected(); }

    Action Selected;
};

/// Calls back when Cancel is pressed while its object is selected.
class CancelDispatcher final : public Engine::Component, public Engine::CancelHandler {
public:
    void OnCancel() override { Canceled(Owner()); }

    Callback<void(Engine::SceneObject&)> Canceled;
};

} // namespace Vornhalt
