/*
 * Builds one mesh for a row of stripes and hands it, with a material, to whatever draws it on the
 * same object. OnCreate prepares both once; after that SetStateAndAmount changes the look by
 * writing arrays into the material, with no new mesh.
 */
#include "gameplay/hud/widgets/StripedSprite.h"

#include "engine/content/Fields.h"
#include "engine/render/material/Material.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/texture/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/MeshGraphic.h"

namespace Vornhalt {

ENGINE_REGISTER(StripedSprite);

namespace {

// A stripe is three quads, one above the other: a body between two caps, which have no height in the mesh.
constexpr int verticesPerStripe = 8;
constexpr std::array stripeIndices{0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4, 4, 5, 6, 5, 7, 6};

constexpr Engine::PropertyId stateId = "_State";
constexpr Engine::PropertyId amountId = "_Amount";

} // namespace

void StripedSprite::Describe(Engine::Fields& fields) {
    fields("stripes", stripes);
    fields("material", material);
    fields("texture", texture);
    fields("width", width);
}

void StripedSprite::OnCreate() {
    // The copy keeps this sprite's arrays out of the material it was given, which others may
    // share. It has to come before UpdateMesh, which passes the material on.
    material = material->Copy(*this);
    UpdateMesh();
}

void StripedSprite::UpdateMesh() {
    // A MeshGraphic wins when both kinds are present, and with neither no mesh is made. The
    // texture is passed only to the graphic.
    if (const Ref<Engine::MeshGraphic> graphic = Owner().GetComponent<Engine::MeshGraphic>()) {
        graphic->SetMesh(GenerateMesh());
        graphic->material = material;
        graphic->texture = texture;
    } else if (const Ref<Engine::MeshFilter> filter = Owner().GetComponent<Engine::MeshFilter>()) {
        filter->sharedMesh = GenerateMesh();
        if (const Ref<Engine::MeshRenderer> renderer = Owner().GetComponent<Engine::MeshRenderer>())
            renderer->SetSharedMaterial(material);
    }
}

void StripedSprite::SetStateAndAmount(std::span<const float> state, std::span<const float> amount) {
    material->SetFloatArray(stateId, state);
    material->SetFloatArray(amountId, amount);
}

Ref<Engine::Mesh> StripedSprite::GenerateMesh() {
    const Ref<Engine::Mesh> mesh = Engine::CreateAsset<Engine::Mesh>(*this);
    Engine::MeshData& data = mesh->Edit();
    for (int stripe = 0; stripe < stripes; ++stripe) {
        // Each stripe's indices are shifted past the vertices of those before it: stripe 2 uses
        // vertices 16 to 23.
        for (const int index : stripeIndices)
            data.indices.push_back(stripe * verticesPerStripe + index);
        for (int corner = 0; corner < verticesPerStripe; ++corner) {
            const int column = corner % 2;
            const int row = corner / 2;
            data.AddVertex({stripe + (column == 0 ? -width : width), row < 2 ? -0.5f : 0, 0},
                           glm::vec2(column, row) / 3.f, Color::white);
            // The second texture coordinates number the stripe and its corner, so the shader can
            // tell vertices apart that share a position: corner 5 of stripe 2 gets (2, 5).
            data.uvs[1].emplace_back(stripe, corner);
        }
    }
    data.RecalculateNormals();
    return mesh;
}

} // namespace Vornhalt
