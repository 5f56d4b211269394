#pragma once

#include "engine/scene/Component.h"

namespace Vornhalt {

/// Only marks its object.
class TrackPositionAndRotation final : public Engine::Component {};

} // namespace Vornhalt
