#pragma once

#include "framework/application/ApplicationState.h"

namespace Vornhalt::Modules::LogModules {

class LogModule;

/// Opens the developers' overlay of frame rate and controllers, and then the game as it starts, under it.
class StateLogOverlay final : public Applications::ApplicationState {
public:
    Routine PreloadRoutine() override;
    void Begin() override;

private:
    Ref<LogModule> logModule;
};

} // namespace Vornhalt::Modules::LogModules
