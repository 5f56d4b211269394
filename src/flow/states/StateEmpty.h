#pragma once

#include "framework/application/ApplicationState.h"

namespace Vornhalt::Tovrask {

/// Leaves whatever is loaded to run by itself.
class StateEmpty final : public Applications::ApplicationState {};

} // namespace Vornhalt::Tovrask
