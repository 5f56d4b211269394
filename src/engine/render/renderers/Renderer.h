#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <span>

namespace Engine {

class DrawList;
class Material;
class Mesh;
class Texture;
struct View;

/// Base of the components that cameras see. A slot without a material draws with `Material::Default`.
class Renderer : public Component {
public:
    void Describe(Fields& fields) override;

    /// Changing a shared material changes it for all who use it.
    Ref<Material> SharedMaterial(int slot = 0) const;
    void SetSharedMaterial(Ref<Material> material, int slot = 0);
    /// One for each sub-mesh. Those beyond the last sub-mesh draw that one again.
    std::span<const Ref<Material>> SharedMaterials() const { return materials; }
    void SetSharedMaterials(std::span<const Ref<Material>> list);

    /// The slot's material, which the first call replaces by a copy that belongs to this renderer alone.
    Material& OwnMaterial(int slot = 0);

    /// Around all that it draws.
    virtual Bounds WorldBounds() const = 0;
    /// Adds its draws. Called for each view that may see its layer and bounds, so a mesh that faces the
    /// camera is rebuilt here.
    virtual void Submit(const View& view, DrawList& list) = 0;

    /// Multiplies the vertex colours. Unlike an own material, it does not cost a draw call.
    Color color = Color::white;
    /// Among transparent things, a higher order is drawn over a lower one whatever their distances.
    int sortingOrder = 0;

protected:
    // An override calls these too.
    void OnEnable() override;
    void OnDisable() override;
    void OnLoaded() override;

    /// Submits a mesh with the renderer's materials, colour and order.
    void SubmitMesh(const Mesh& mesh, const glm::mat4& transform, const View& view, DrawList& list,
                    const Texture* texture = nullptr) const;

private:
    std::vector<Ref<Material>> materials;
    Ref<Material> authoredMaterial; ///< "material", the short way to write one.
};

} // namespace Engine
