#include "engine/render/mesh/Mesh.h"

#include "engine/content/Fields.h"
#include "engine/render/mesh/MeshFiles.h"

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
    Edit() = ReadObj(ContentFiles::Read(path));
}

MeshData& Mesh::Edit() {
    measuredBounds.reset();
    gpu.isStale = true;
    return data;
}

void Mesh::Combine(std::span<const Instance> instances) {
    MeshData combined;
    for (const auto& [mesh, subMeshIndex, transform] : instances)
        combined.Append(mesh->data, mesh->data.SubMesh(subMeshIndex), transform);
    Edit() = std::move(combined);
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
