#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/Alignment.h"

#include <string_view>

/// Labels and gizmos for developers, without scene objects. Each is seen until the next update begins, so ask
/// for it in every update.
namespace Engine::DebugDraw {

struct LabelStyle {
    float fontSize = 16; ///< In pixels.
    Color color = Color::white;
    Alignment alignment = Alignment::TopLeft;
};

/// Over everything else. The area is in pixels, with y going down from the top of the screen.
void Label(const Rect& area, std::string_view text, const LabelStyle& style = {});
/// Under the labels without an area that came before it, from the top left of the screen.
void Label(std::string_view text, const LabelStyle& style = {});

// In the world, for every camera.
void Line(glm::vec3 from, glm::vec3 to, Color color);
void WireSphere(glm::vec3 center, float radius, Color color);
void Sphere(glm::vec3 center, float radius, Color color);
/// The centre and size are in the given space.
void WireCube(glm::vec3 center, glm::vec3 size, Color color, const glm::mat4& space = glm::mat4(1));

} // namespace Engine::DebugDraw
