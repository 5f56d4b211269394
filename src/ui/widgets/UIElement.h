#pragma once

#include "engine/scene/Component.h"

namespace Vornhalt {

/// Marks a piece of the interface that is fetched by class or pooled.
class UIElement final : public Engine::Component {};

} // namespace Vornhalt
