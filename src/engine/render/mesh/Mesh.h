#pragma once

#include "engine/content/Asset.h"
#include "engine/render/gl/GpuCopy.h"
#include "engine/render/mesh/MeshData.h"

#include <optional>
#include <span>

namespace Engine {

/// A shape to draw: from an OBJ file, put together from simple shapes in content, or built by code.
class Mesh final : public Asset {
public:
    /// One piece for `Combine`.
    struct Instance {
        Ref<Mesh> mesh;
        int subMeshIndex = 0;
        glm::mat4 transform{1};
    };

    void Describe(Fields& fields) override;
    void Import(const std::string& path) override;

    const MeshData& Data() const { return data; }
    /// The data, to be changed. Ask again for each change: that is how the mesh learns of it.
    MeshData& Edit();

    /// Becomes the instances, in their order and each with all its vertices, as one sub-mesh.
    void Combine(std::span<const Instance> instances);

    /// Around its vertices, unless set by hand.
    Engine::Bounds Bounds() const;
    /// For a mesh that its shader moves. It holds until `RecalculateBounds`.
    void SetBounds(const Engine::Bounds& bounds) { manualBounds = bounds; }
    void RecalculateBounds() { manualBounds.reset(); }

private:
    friend class GpuMesh;
    friend class MeshFilter;

    MeshData data;
    std::optional<Engine::Bounds> manualBounds;
    mutable std::optional<Engine::Bounds> measuredBounds;
    Ref<Object> holder; ///< The filter whose own copy this is.
    mutable GpuSlot gpu;
};

} // namespace Engine
