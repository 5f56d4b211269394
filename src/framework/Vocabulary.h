#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"

/// The few engine names that the game says without a prefix.
namespace Vornhalt {

using Engine::Action;
using Engine::Callback;
using Engine::Color;
using Engine::Event;
using Engine::nextStep;
using Engine::Predicate;
using Engine::Ref;
using Engine::Routine;

} // namespace Vornhalt
