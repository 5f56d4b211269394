#pragma once

#include "engine/ui/UiComponent.h"

namespace Engine {

/// Cuts the graphics on and below its object off at its rectangle, for pointers too. One that is turned
/// within its canvas cuts at the upright rectangle around it.
class RectMask final : public UiComponent {};

} // namespace Engine
