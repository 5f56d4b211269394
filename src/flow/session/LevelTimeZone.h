#pragma once

#include "framework/Vocabulary.h"

namespace Engine {
class Fields;
}

namespace Vornhalt {

class ZoneSetting;

/// A change of light, ground and fog at a moment of a song.
struct LevelTimeZone {
    void Describe(Engine::Fields& fields);

    /// Seconds into the song.
    float StartTime = 0;
    float transitionDuration = 0;
    Ref<ZoneSetting> zoneSetting;
};

} // namespace Vornhalt
