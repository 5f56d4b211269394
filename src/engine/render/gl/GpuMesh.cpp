/*
 * Keeps a mesh's vertex values in one buffer, one channel after another, and draws ranges of its
 * indices instanced. A vertex array remembers where each channel lies and which index buffer
 * belongs to it, so a draw sets up nothing but the inputs that change per instance. Those are read
 * from a buffer that the caller fills with `InstanceValues`. Fetching the copy uploads the mesh
 * again whenever it is marked stale.
 */
#include "engine/render/gl/GpuMesh.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

// `InstanceValues` is read as a row of four-float inputs: the tint at location 6 and the four
// matrix columns at 7 to 10. A new member must keep to whole groups of four floats.
constexpr auto firstInstanceInput = static_cast<GLuint>(VertexInput::Tint);
constexpr GLuint instanceInputCount = sizeof(InstanceValues) / sizeof(glm::vec4);

/// One list of vertex values.
struct Channel {
    template <class T>
    Channel(const std::vector<T>& values)
        : bytes(std::as_bytes(std::span(values))), floatsEach(sizeof(T) / sizeof(float)) {}

    std::span<const std::byte> bytes;
    int floatsEach;
};

// With a buffer bound, OpenGL takes a byte offset into it where the parameter has a pointer type.
const void* AtOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

} // namespace

GpuMesh& GpuMesh::Of(const Mesh& mesh) {
    if (!mesh.gpu.copy)
        mesh.gpu.copy = std::make_unique<GpuMesh>();
    auto& copy = static_cast<GpuMesh&>(*mesh.gpu.copy);
    // The mark is cleared and the primitive dropped before validation. If that throws, later calls
    // skip this block and `Draw` finds no primitive.
    if (std::exchange(mesh.gpu.isStale, false)) {
        copy.primitive.reset();
        mesh.data.Validate();
        copy.Upload(mesh.data);
    }
    return copy;
}

GpuMesh::GpuMesh() {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    // The vertex array records the index buffer and the enabled inputs, so binding it later brings
    // them back. A divisor of 1 moves an input on once per instance instead of once per vertex.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    for (GLuint i = 0; i < instanceInputCount; ++i) {
        glEnableVertexAttribArray(firstInstanceInput + i);
        glVertexAttribDivisor(firstInstanceInput + i, 1);
    }
}

GpuMesh::~GpuMesh() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

void GpuMesh::Upload(const MeshData& data) {
    // The place in this list is the input's location, so the order must match `VertexInput`.
    const Channel channels[] = {data.positions, data.normals, data.colors,
                                data.uvs[0],    data.uvs[1],  data.uvs[2]};
    std::size_t total = 0;
    for (const Channel& channel : channels)
        total += channel.bytes.size();

    const GLenum usage = GL_DYNAMIC_DRAW;
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, total, nullptr, usage);
    std::size_t offset = 0;
    for (GLuint input = 0; input < std::size(channels); ++input) {
        const auto& [bytes, floatsEach] = channels[input];
        if (bytes.empty()) {
            // An earlier upload may have enabled this input. Once disabled, it reads a constant
            // instead of the buffer.
            glDisableVertexAttribArray(input);
            continue;
        }
        glBufferSubData(GL_ARRAY_BUFFER, offset, bytes.size(), bytes.data());
        glEnableVertexAttribArray(input);
        // Records the offset together with the buffer bound now. If positions take 48 bytes and
        // normals and colours are missing, `uvs[0]` starts at 48.
        glVertexAttribPointer(input, floatsEach, GL_FLOAT, GL_FALSE, 0, AtOffset(offset));
        offset += bytes.size();
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(data.indices).size_bytes(), data.indices.data(), usage);
    primitive = data.topology == Topology::Lines ? GL_LINES : GL_TRIANGLES;
}

void GpuMesh::Draw(IndexRange range, unsigned instanceBuffer, int firstInstance, int instanceCount) const {
    if (!primitive)
        return;
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // OpenGL ES 3.0 has no parameter for a first instance, so the pointers are moved instead. With
    // 80 bytes per instance, first instance 3 puts the tint at 240 and the first matrix column at
    // 256.
    for (GLuint i = 0; i < instanceInputCount; ++i)
        glVertexAttribPointer(firstInstanceInput + i, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceValues),
                              AtOffset(firstInstance * sizeof(InstanceValues) + i * sizeof(glm::vec4)));
    glDrawElementsInstanced(*primitive, range.count, GL_UNSIGNED_INT, AtOffset(range.first * sizeof(int)),
                            instanceCount);
}

} // namespace Engine
