/*
 * Reads a mesh from content fields or an OBJ file, merges several meshes into one and answers for
 * its bounds. The changes made here go through `Edit`, which drops the measured bounds and marks
 * the GPU copy stale, so that `Bounds` measures again when it is next asked. Bounds set by hand
 * win over measured ones until they are reset.
 */
#include "engine/render/mesh/Mesh.h"

#include "engine/content/Fields.h"
#include "engine/render/mesh/MeshFiles.h"

#include <algorithm>

namespace Engine {

template <>
struct FieldTraits<MeshData> {
    static void Read(MeshData& data, const Element& element, ContentReader&) { data = ReadShapes(element); }
};

template <>
struct FieldTraits<Bounds> {
    static void Read(Bounds& bounds, const Element& element, ContentReader&) {
        std::array<float, 6> numbers{};
        ReadNumbers(numbers, element);
        bounds = {{numbers[0], numbers[1], numbers[2]}, {numbers[3], numbers[4], numbers[5]}};
    }
};

ENGINE_REGISTER(Mesh);
ENGINE_IMPORT(Mesh, ".obj");

void Mesh::Describe(Fields& fields) {
    fields("shapes", data, [this] { Edit(); });
    fields("bounds", manualBounds);
}

void Mesh::Import(const std::string& path) {
    // An assignment evaluates its right side first, so a file that `ReadObj` rejects leaves the
    // old data and bounds in place.
    Edit() = ReadObj(ContentFiles::Read(path));
}

MeshData& Mesh::Edit() {
    measuredBounds.reset();
    gpu.isStale = true;
    return data;
}

void Mesh::Combine(std::span<const Instance> instances) {
    // Room for exactly all of them: a combined mesh stays as it is for as long as it is shown.
    MeshData combined;
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;
    for (const auto& [mesh, subMeshIndex, transform] : instances) {
        vertexCount += mesh->data.positions.size();
        indexCount += mesh->data.SubMesh(subMeshIndex).count;
    }
    const auto reserve = [&](auto values) {
        // A list that none of the instances has stays empty in the result, so it gets no memory
        // either.
        if (std::ranges::any_of(
                instances, [&](const Instance& instance) { return !values(instance.mesh->data).empty(); }))
            values(combined).reserve(vertexCount);
    };
    reserve([](auto& data) -> auto& { return data.positions; });
    reserve([](auto& data) -> auto& { return data.normals; });
    reserve([](auto& data) -> auto& { return data.colors; });
    for (int channel = 0; channel < MeshData::uvChannelCount; ++channel)
        reserve([channel](auto& data) -> auto& { return data.uvs[channel]; });
    combined.indices.reserve(indexCount);
    for (const auto& [mesh, subMeshIndex, transform] : instances)
        combined.Append(mesh->data, mesh->data.SubMesh(subMeshIndex), transform);
    // Built aside and moved in last, so that an instance may refer to this very mesh.
    Edit() = std::move(combined);
    // Bounds set by hand belonged to the old shape.
    RecalculateBounds();
}

Bounds Mesh::Bounds() const {
    if (manualBounds)
        return *manualBounds;
    if (!measuredBounds)
        measuredBounds = data.MeasureBounds();
    return *measuredBounds;
}

} // namespace Engine
