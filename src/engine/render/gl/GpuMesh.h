#pragma once

#include "engine/render/mesh/Mesh.h"

namespace Engine {

/// The inputs of vertex shaders, in the order of their locations. The matrix takes four.
enum class VertexInput : unsigned { Position, Normal, Color, Uv0, Uv1, Uv2, Tint, ObjectToWorld };
inline constexpr const char* vertexInputNames[] = {"vertexPosition", "vertexNormal", "vertexColor",
                                                   "vertexUv0",      "vertexUv1",    "vertexUv2",
                                                   "objectTint",     "objectToWorld"};

/// What tells apart the items of one draw call.
struct InstanceValues {
    Color tint;
    glm::mat4 objectToWorld;
};

/// A mesh on the device.
class GpuMesh final : public GpuCopy {
public:
    /// Makes the copy or brings it up to date. A faulty mesh throws once, and then draws nothing.
    static GpuMesh& Of(const Mesh& mesh);

    GpuMesh();
    ~GpuMesh() override;

    /// Draws the range once for each of a run of the `InstanceValues` in a buffer.
    void Draw(IndexRange range, unsigned instanceBuffer, int firstInstance, int instanceCount) const;

private:
    void Upload(const MeshData& data);

    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    std::optional<unsigned> primitive; ///< None while it holds nothing sound.
};

} // namespace Engine
