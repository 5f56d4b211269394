#pragma once

#include "engine/render/mesh/MeshData.h"

#include <string>

namespace Engine {

struct Element;

/// Builds the shapes that an element holds (docs/content/rendering.md). Throws a `ContentError`.
MeshData ReadShapes(const Element& element);

/// Reads the text of an OBJ file, whose z is mirrored into our left-handed space. Each material that it uses
/// is one sub-mesh. Throws a `std::exception`.
MeshData ReadObj(const std::string& text);

} // namespace Engine
