#pragma once

#include "engine/math/Bounds.h"
#include "engine/render/mesh/MeshData.h"
#include "world/track/meshes/ChunkBlueprintMeta.h"

#include <array>
#include <vector>

namespace Engine {
class Mesh;
}

/// The rings of a tunnel: a prism whose three edges are each a pair of crossed ribbons. A ring's vertices
/// stay in the cross-section; each carries its ring's pose, and the shader moves it there.
namespace Vornhalt::Level::TobleroneShape {

inline constexpr int ringSize = 12;
using Ring = std::array<glm::vec3, ringSize>;

/// Around any track, since only the shader knows where the vertices are.
inline const Engine::Bounds tunnelBounds{glm::vec3(0), glm::vec3(4096)};

/// The top, leftmost and rightmost of the outline's vertices, times `size`.
TriangleMeasurement Measure(const Engine::Mesh& outline, float size);
/// The ends of three ribbons that lie across the corners, then of three that point out through them.
Ring CrossSection(const TriangleMeasurement& corners, float halfWidth);
/// Every `interval`, but the last is at the end and at least that far from the one before. Throws
/// `std::invalid_argument` for an interval that is not above 0.
std::vector<float> RingDistances(float length, float interval);
/// Appends a ring, without its pose, and the triangles that join it to the one before.
void AddRing(const Ring& ring, Engine::MeshData& tunnel);

/// A tunnel in parts has this many sub-meshes: the rails, then each face.
inline constexpr int partCount = 4;
/// Sorts the triangles that `AddRing` made into the parts, keeping their order within each, so that a part
/// can be drawn with only what it needs. Throws `std::invalid_argument` for a mesh of other triangles.
void SplitIntoParts(Engine::MeshData& tunnel);

} // namespace Vornhalt::Level::TobleroneShape
