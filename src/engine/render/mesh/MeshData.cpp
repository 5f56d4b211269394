/*
 * Edits and measures vertex lists and the indices into them. Each method keeps the rule that a
 * list of vertex values is empty or as long as `positions`, or checks it, as `Validate` does.
 * `Append` merges one mesh into another under a transform, and `Facet` splits shared vertices and
 * then leaves the new normals to `RecalculateNormals`.
 */
#include "engine/render/mesh/MeshData.h"

#include <fmt/format.h>

namespace Engine {
namespace {

template <class T>
void AppendValues(std::vector<T>& to, int toCount, const std::vector<T>& from, int fromCount, T absent) {
    // A list that both lack stays empty. Otherwise the first resize fills the gap before the new
    // values and the second the gap after them: 4 vertices without normals and 3 with them give 4
    // zeros and then the 3.
    if (to.empty() && from.empty())
        return;
    to.resize(toCount, absent);
    to.insert(to.end(), from.begin(), from.end());
    to.resize(toCount + fromCount, absent);
}

template <class T>
void Unshare(std::vector<T>& values, const std::vector<int>& indices) {
    if (values.empty())
        return;
    // One value for each index, in index order. The subscript is unchecked, so the indices must
    // have been validated.
    std::vector<T> unshared;
    for (const int index : indices)
        unshared.push_back(values[index]);
    values = std::move(unshared);
}

glm::vec3 Direction(glm::vec3 vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : vector;
}

} // namespace

IndexRange MeshData::SubMesh(int index) const {
    // With 12 indices and one start at 6, sub-mesh 0 is {0, 6} and sub-mesh 1 is {6, 6}. For 2 or
    // a negative index `at` throws, before the unchecked subscript below is reached.
    const int first = index == 0 ? 0 : subMeshStarts.at(index - 1);
    const int end = index + 1 < SubMeshCount() ? subMeshStarts[index] : All().count;
    return {first, end - first};
}

void MeshData::Clear() {
    positions.clear();
    normals.clear();
    colors.clear();
    for (std::vector<glm::vec2>& channel : uvs)
        channel.clear();
    indices.clear();
    subMeshStarts.clear();
}

int MeshData::AddVertex(glm::vec3 position, glm::vec2 uv, Color color) {
    positions.push_back(position);
    // Normals and the other uv channels get nothing here: a mesh that has them needs their values
    // added by the caller.
    uvs[0].push_back(uv);
    colors.push_back(color);
    return VertexCount() - 1;
}

void MeshData::AddRect(const Rect& rect, const Rect& uv, Color color) {
    const int first = VertexCount();
    for (const glm::vec2& corner : {glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0)})
        AddVertex({rect.Min() + rect.Size() * corner, 0}, uv.Min() + uv.Size() * corner, color);
    AddQuad(first, first + 1, first + 2, first + 3);
}

void MeshData::Append(const MeshData& other, IndexRange range, const glm::mat4& transform) {
    // Taken before anything grows, as it is both the fill length and the offset of the new
    // indices. `other` must be a different mesh, because its lists are read while these grow.
    const int before = VertexCount();
    const int added = other.VertexCount();
    AppendValues(normals, before, other.normals, added, glm::vec3(0));
    AppendValues(colors, before, other.colors, added, Color::white);
    for (int channel = 0; channel < uvChannelCount; ++channel)
        AppendValues(uvs[channel], before, other.uvs[channel], added, glm::vec2(0));
    for (const glm::vec3& position : other.positions)
        positions.push_back(MultiplyPoint(transform, position));

    // Cofactors turn normals correctly under uneven scaling and need no inverse. Under a mirroring
    // transform they come out reversed, which the factor `handedness` undoes.
    const glm::mat3 axes(transform);
    const float handedness = Sign(glm::determinant(axes));
    const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]),
                              glm::cross(axes[0], axes[1]));
    for (std::size_t i = before; i < normals.size(); ++i)
        normals[i] = Direction(cofactors * normals[i] * handedness);

    const std::size_t firstIndex = indices.size();
    for (int i = 0; i < range.count; ++i)
        indices.push_back(before + other.indices.at(range.first + i));
    // Mirroring reverses the way round of a triangle; swapping two corners makes it clockwise
    // again. Lines have no front to keep.
    if (handedness < 0 && topology == Topology::Triangles)
        for (std::size_t i = firstIndex; i + 2 < indices.size(); i += 3)
            std::swap(indices[i + 1], indices[i + 2]);
}

void MeshData::RecalculateNormals() {
    normals.assign(positions.size(), glm::vec3(0));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const glm::vec3 first = positions.at(indices[i]);
        // The cross product is longer for a larger triangle, so large ones weigh more in the mean
        // and those without area add nothing.
        const glm::vec3 face =
            glm::cross(positions.at(indices[i + 1]) - first, positions.at(indices[i + 2]) - first);
        for (std::size_t corner = i; corner < i + 3; ++corner)
            normals[indices[corner]] += face;
    }
    for (glm::vec3& normal : normals)
        normal = Direction(normal);
}

void MeshData::Facet() {
    // `Unshare` reads by index without a check, so this has to come first.
    Validate();
    Unshare(positions, indices);
    Unshare(colors, indices);
    for (std::vector<glm::vec2>& channel : uvs)
        Unshare(channel, indices);
    // Renumbered only after every list was copied by the old indices. Their number and order stay
    // the same, so the sub-mesh starts still hold.
    for (int i = 0; i < std::ssize(indices); ++i)
        indices[i] = i;
    RecalculateNormals();
}

Bounds MeshData::MeasureBounds() const {
    if (positions.empty())
        return {};
    // Starting from a vertex and not from zero keeps the origin out of a box that does not reach
    // it.
    glm::vec3 min = positions.front();
    glm::vec3 max = min;
    for (const glm::vec3& position : positions) {
        min = glm::min(min, position);
        max = glm::max(max, position);
    }
    return Bounds::FromCorners(min, max);
}

void MeshData::Validate() const {
    // The uv channels are listed one by one: a change of `uvChannelCount` needs a change here.
    for (const std::size_t size :
         {normals.size(), colors.size(), uvs[0].size(), uvs[1].size(), uvs[2].size()})
        if (size != 0 && size != positions.size())
            throw std::invalid_argument(fmt::format("{} values for {} vertices", size, positions.size()));
    for (const int index : indices)
        if (index < 0 || index >= VertexCount())
            throw std::invalid_argument(fmt::format("There is no vertex {} among {}", index, VertexCount()));
}

} // namespace Engine
