#pragma once

#include "engine/render/draw/Graphics.h"

#include <gmock/gmock.h>

namespace Engine {

void PrintTo(const Color& color, std::ostream* stream);

} // namespace Engine

namespace Testing {

/// Draws the screen as it stands, off screen. With TOVRASK_PICTURES naming a folder, it is also written there
/// as "<name>.png", or without a name under that of the running test.
Engine::Picture TakePicture(std::string_view name = {});

/// Matches a colour whose red, green and blue are each that near to the expected ones.
testing::Matcher<Engine::Color> LooksLike(Engine::Color expected, float tolerance = 0.02f);

} // namespace Testing
