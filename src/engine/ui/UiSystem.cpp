#include "engine/scene/System.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {
namespace {

/// Gives the toolkit its turns in the update.
class UiSystem final : public System {
    void Run(Phase phase) override {
        if (phase == Phase::Presentation)
            Layout::Flush();
    }
};

} // namespace

ENGINE_SYSTEM(UiSystem);

} // namespace Engine
