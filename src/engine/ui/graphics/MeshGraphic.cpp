/*
 * Copies the assigned mesh and multiplies the graphic's colour into the copy, leaving the source
 * as it was.
 */
#include "engine/ui/graphics/MeshGraphic.h"

#include "engine/content/Fields.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/texture/Texture.h"

namespace Engine {

ENGINE_REGISTER(MeshGraphic);

void MeshGraphic::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("mesh", mesh);
    fields("texture", texture);
}

void MeshGraphic::SetMesh(Ref<Mesh> newMesh) {
    mesh = newMesh;
    MarkDirty();
}

void MeshGraphic::Build(MeshData& built, float) {
    if (!mesh)
        return;
    mesh->Data().Validate();
    built = mesh->Data();
    // Vertices without a colour get white, since the tinting below and the gradient step need one
    // for each vertex.
    built.colors.resize(built.positions.size(), Color::white);
    for (Color& vertexColor : built.colors)
        vertexColor = vertexColor * color;
}

} // namespace Engine
