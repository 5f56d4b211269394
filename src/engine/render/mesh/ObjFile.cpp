/*
 * Turns OBJ text into a mesh, with tinyobjloader doing the parsing. `ReadObj` hands it the text
 * with a made-up material library, sends each face corner through `Corners` to get a shared
 * vertex, and collects the indices by material. These groups then become the sub-meshes, and a
 * file without complete normals gets flat ones.
 */
#include "engine/render/mesh/MeshFiles.h"

#include "engine/core/Strings.h"

#include <map>
#include <stdexcept>
#include <tiny_obj_loader.h>

namespace Engine {
namespace {

/// There are no material files: a library is made up from the names that the text uses, in their order.
std::string ListMaterials(const std::string& text) {
    std::string library;
    for (const std::string_view line : SplitTrimmed(text, "\n")) {
        const std::vector<std::string_view> words = SplitTrimmed(line);
        if (words.size() > 1 && words[0] == "usemtl")
            library.append("newmtl ").append(words[1]).append("\n");
    }
    return library;
}

template <glm::length_t size>
Vector<size> Take(const std::vector<float>& numbers, int index) {
    // For three numbers each, a list of 9 allows index 2, as 3 * 3 is not above 9, and refuses 3.
    // The sign is checked first because the sum is unsigned.
    if (index < 0 || (index + std::size_t{1}) * size > numbers.size())
        throw std::invalid_argument("A face names a vertex that the file does not have");
    Vector<size> vector;
    std::copy_n(&numbers[index * size], size, &vector.x);
    return vector;
}

/// Makes one vertex for each distinct corner.
class Corners {
public:
    Corners(const tinyobj::attrib_t& values, MeshData& mesh) : values(values), mesh(mesh) {}

    int VertexFor(const tinyobj::index_t& corner) {
        // The vertex count is read before the vertex is added, so it is the new vertex's index.
        // For a known corner it is ignored.
        const auto [entry, isNew] = vertices.try_emplace(
            {corner.vertex_index, corner.normal_index, corner.texcoord_index}, mesh.VertexCount());
        if (isNew) {
            const glm::vec3 mirror(1, 1, -1);
            mesh.AddVertex(Take<3>(values.vertices, corner.vertex_index) * mirror,
                           corner.texcoord_index < 0 ? glm::vec2(0)
                                                     : Take<2>(values.texcoords, corner.texcoord_index),
                           Color::FromVector({Take<3>(values.colors, corner.vertex_index), 1}));
            // A corner without a normal leaves this list shorter than `positions`, which is how
            // `ReadObj` notices.
            if (corner.normal_index >= 0)
                mesh.normals.push_back(Take<3>(values.normals, corner.normal_index) * mirror);
        }
        return entry->second;
    }

private:
    // Both are only referred to, so the reader and the mesh must outlive this.
    const tinyobj::attrib_t& values;
    MeshData& mesh;
    std::map<std::array<int, 3>, int> vertices;
};

} // namespace

MeshData ReadObj(const std::string& text) {
    tinyobj::ObjReader reader;
    // The loader takes in the library only where the text names one, hence the extra first line.
    if (!reader.ParseFromString("mtllib made-up\n" + text, ListMaterials(text)))
        throw std::invalid_argument(std::string(Trim(reader.Error())));

    MeshData mesh;
    Corners corners(reader.GetAttrib(), mesh);
    std::map<int, std::vector<int>> indicesByMaterial;
    for (const tinyobj::shape_t& shape : reader.GetShapes())
        for (std::size_t face = 0; face < shape.mesh.material_ids.size(); ++face)
            for (const int corner : {0, 2, 1})
                indicesByMaterial[shape.mesh.material_ids[face]].push_back(
                    corners.VertexFor(shape.mesh.indices.at(3 * face + corner)));
    if (indicesByMaterial.empty())
        throw std::invalid_argument("The file has no faces");

    // The map goes by rising material number, and faces without a material, at -1, come first. A
    // material without faces has no entry and so no sub-mesh.
    for (const auto& [material, indices] : indicesByMaterial) {
        if (!mesh.indices.empty())
            mesh.BeginSubMesh();
        mesh.indices.insert(mesh.indices.end(), indices.begin(), indices.end());
    }
    if (mesh.normals.size() != mesh.positions.size()) {
        // One missing normal discards them all: `Facet` would reject a list of the wrong length.
        mesh.normals.clear();
        mesh.Facet();
    }
    return mesh;
}

} // namespace Engine
