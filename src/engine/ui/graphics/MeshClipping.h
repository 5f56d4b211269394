#pragma once

namespace Engine {

struct MeshData;
struct Rect;

/// Cuts the triangles from an index on down to what lies within the rectangle in x and y. New vertices are
/// added along the cuts; those outside stay, unused.
void ClipTriangles(MeshData& mesh, int firstIndex, const Rect& rect);

} // namespace Engine
