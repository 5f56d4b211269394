#pragma once

#include "engine/core/NameHash.h"

/// The parameters that the animator of each of the ship's shapes is given.
namespace Vornhalt::ShipAnimation {

inline constexpr int forceIdle = Engine::NameHash("ForceIdle");
inline constexpr int onPickup = Engine::NameHash("OnPickup");
inline constexpr int rollLeft = Engine::NameHash("RollLeft");
inline constexpr int rollRight = Engine::NameHash("RollRight");
inline constexpr int rollLeftFreefly = Engine::NameHash("RollLeftFreefly");
inline constexpr int rollRightFreefly = Engine::NameHash("RollRightFreefly");
inline constexpr int bounceLeft = Engine::NameHash("BounceLeft");
inline constexpr int bounceRight = Engine::NameHash("BounceRight");
inline constexpr int bounceLeftAir = Engine::NameHash("BounceLeftAir");
inline constexpr int bounceRightAir = Engine::NameHash("BounceRightAir");

// Not triggers: the steering in free flight, from -1 to 1.
inline constexpr int x = Engine::NameHash("x");
inline constexpr int y = Engine::NameHash("y");

} // namespace Vornhalt::ShipAnimation
