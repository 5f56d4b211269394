#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

#include <span>

namespace Engine {
class Material;
class Mesh;
class Texture;
} // namespace Engine

namespace Vornhalt {

/// A row of stripes, one unit apart, for the `MeshGraphic` or the mesh filter beside it. The mesh never
/// changes: its shader gives each stripe its height and colour.
class StripedSprite final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void UpdateMesh();
    /// One of each for every stripe.
    void SetStateAndAmount(std::span<const float> state, std::span<const float> amount);

private:
    void OnCreate() override;
    Ref<Engine::Mesh> GenerateMesh();

    int stripes = 32;
    Ref<Engine::Material> material;
    Ref<Engine::Texture> texture;
    float width = 1; ///< From a stripe's middle to its side.
};

} // namespace Vornhalt
