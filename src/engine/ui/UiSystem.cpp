#include "engine/scene/System.h"
#include "engine/ui/canvas/Canvases.h"
#include "engine/ui/events/EventSystem.h"

namespace Engine {
namespace {

/// Gives the toolkit its turns in the update.
class UiSystem final : public System {
    void Run(Phase phase) override {
        if (phase == Phase::UiEvents || phase == Phase::Presentation)
            Global<Canvases>().Arrange();
        if (phase == Phase::UiEvents)
            EventSystem::ProcessAll();
    }
};

} // namespace

ENGINE_SYSTEM(UiSystem);

} // namespace Engine
