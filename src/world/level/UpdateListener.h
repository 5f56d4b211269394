#pragma once

#include "world/level/StartListener.h"

namespace Vornhalt {

/// A start listener that is also given the song's time in every update.
class UpdateListener : public StartListener {
public:
    virtual void UpdateGame(double currentTime, float secondsPerBeat) = 0;
};

} // namespace Vornhalt
