#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Mesh;

/// Gives its object a mesh, which a `MeshRenderer` beside it draws.
class MeshFilter final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The mesh, which the first call replaces by a copy (or an empty one) that belongs to this filter alone.
    Mesh& OwnMesh();

    /// Changing it changes it for all who use it. "mesh" in content.
    Ref<Mesh> sharedMesh;

private:
    void OnLoaded() override;
};

} // namespace Engine
