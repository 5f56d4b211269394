#pragma once

#include "engine/math/Rect.h"

#include <sstream>

namespace Vornhalt::RectExtensions {

/// A copy with the same lower left corner.
inline Engine::Rect SetWidth(Engine::Rect rect, float width) {
    rect.width = width;
    return rect;
}

} // namespace Vornhalt::RectExtensions

namespace Vornhalt::InCommon::StringExtensions {

inline std::istringstream GenerateStreamFromString(std::string text) {
    return std::istringstream(std::move(text));
}

} // namespace Vornhalt::InCommon::StringExtensions
