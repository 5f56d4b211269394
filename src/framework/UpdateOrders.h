#pragma once

/// The `UpdateOrder` of the components that must run in a fixed sequence. All others have 0.
namespace Vornhalt::UpdateOrders {

inline constexpr int runner = -600;
inline constexpr int gameClock = -500;
inline constexpr int songClock = -400;
inline constexpr int walker = -300;
inline constexpr int timedModes = -200;
inline constexpr int modeSelector = -100;
inline constexpr int levelSceneRoot = 100;
inline constexpr int soundQueue = 1000;

} // namespace Vornhalt::UpdateOrders
