#pragma once

#include "engine/core/Global.h"

namespace Vornhalt {

/// Whether the game goes on running behind another application, as it can on a console.
struct BackgroundExecution {
    static bool IsInBackgroundExecution() {
        return Engine::Global<BackgroundExecution>().isFakingInBackground;
    }

    bool isFakingInBackground = false;
};

} // namespace Vornhalt
