#pragma once

#include <string_view>

/// The tags by which a world's triggers know what has entered them.
namespace Vornhalt::Tags {

inline constexpr std::string_view player = "Player";
inline constexpr std::string_view mainCamera = "MainCamera";
inline constexpr std::string_view occludeCamera = "OccludeCamera";

} // namespace Vornhalt::Tags
