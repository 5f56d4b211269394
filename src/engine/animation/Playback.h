#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Base of what plays in `Phase::Animation`. It is visited only from being woken until it comes to rest.
class Playback : public Component {
public:
    void Describe(Fields& fields) override;

    /// Runs on whatever the time scale.
    bool unscaledTime = false;

protected:
    /// Has `Advance` called in each update while it is active and enabled, until that returns false.
    void Wake();

private:
    friend class PlaybackSystem;

    /// False when nothing more would change by itself.
    virtual bool Advance(float seconds) = 0;

    bool isListed = false;
    bool wasWoken = false;
};

} // namespace Engine
