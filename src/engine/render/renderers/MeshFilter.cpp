#include "engine/render/renderers/MeshFilter.h"

#include "engine/content/Fields.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/scene/Instantiate.h"

namespace Engine {

ENGINE_REGISTER(MeshFilter);

void MeshFilter::Describe(Fields& fields) {
    fields("mesh", sharedMesh);
}

Mesh& MeshFilter::OwnMesh() {
    if (!sharedMesh || sharedMesh->holder.Get() != this) {
        sharedMesh = sharedMesh ? Instantiate(sharedMesh) : CreateAsset<Mesh>();
        sharedMesh->holder = this;
        Own(*sharedMesh);
    }
    return *sharedMesh;
}

void MeshFilter::OnLoaded() {
    // A clone must not depend on a copy that goes with its original.
    if (sharedMesh && sharedMesh->holder)
        OwnMesh();
}

} // namespace Engine
