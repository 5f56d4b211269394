#pragma once

#include "engine/render/mesh/MeshData.h"

#include <span>

/// Simple shapes around the origin, white, with normals and texture coordinates.
namespace Engine::Shapes {

/// In the x-y plane, facing a camera that looks along z, cut into columns and rows.
MeshData Grid(glm::vec2 size, glm::ivec2 cells = {1, 1});
MeshData Box(glm::vec3 size);

/// Turns a profile of (radius, height) points about the y axis. It faces outwards where it runs upwards; a
/// point given twice makes a sharp edge.
MeshData Lathe(std::span<const glm::vec2> profile, int segments, float arcDegrees = 360);

/// A closed outline in the x-y plane, which may be concave, drawn out along z. The end towards +z is scaled
/// by `taper`. Throws `std::invalid_argument` for an outline that cannot be filled.
MeshData Extrusion(std::span<const glm::vec2> outline, float depth, glm::vec2 taper = {1, 1});

} // namespace Engine::Shapes
