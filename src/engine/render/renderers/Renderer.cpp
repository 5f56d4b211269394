/*
 * Keeps the material slots that renderers draw with, and lists a renderer in `Enabled<Renderer>`
 * while it is enabled. Subclasses pass their meshes to `SubmitMesh`, which adds one draw for each
 * slot. A material whose `holder` is this renderer belongs to it; `OwnMaterial` copies any other
 * before handing it out.
 */
#include "engine/render/renderers/Renderer.h"

#include "engine/content/Fields.h"
#include "engine/render/draw/DrawList.h"
#include "engine/render/draw/Enabled.h"
#include "engine/render/draw/View.h"
#include "engine/render/material/Material.h"
#include "engine/render/mesh/Mesh.h"

namespace Engine {

void Renderer::Describe(Fields& fields) {
    fields("material", authoredMaterial, [this] { SetSharedMaterial(authoredMaterial); });
    fields("materials", materials);
    fields("color", color);
    fields("sortingOrder", sortingOrder);
}

Ref<Material> Renderer::SharedMaterial(int slot) const {
    return slot >= 0 && slot < std::ssize(materials) ? materials[slot] : nullptr;
}

void Renderer::SetSharedMaterial(Ref<Material> material, int slot) {
    // Slots skipped by growing stay null and draw with the default material. A negative slot does
    // not grow the list, and `at` throws `std::out_of_range`.
    if (slot >= std::ssize(materials))
        materials.resize(slot + 1);
    materials.at(slot) = material;
}

void Renderer::SetSharedMaterials(std::span<const Ref<Material>> list) {
    // The list may be the span from `SharedMaterials`, and a vector must not be assigned from its
    // own elements.
    if (list.data() != materials.data())
        materials.assign(list.begin(), list.end());
    materials.resize(list.size());
}

Material& Renderer::OwnMaterial(int slot) {
    const Ref<Material> current = SharedMaterial(slot);
    if (current && current->holder.Get() == this)
        return *current;
    // An empty slot gets a copy of the default material, so changes do not reach the other
    // renderers that use the default.
    const Ref<Material> copy = (current ? *current : Material::Default()).Copy(*this);
    copy->holder = this;
    SetSharedMaterial(copy, slot);
    return *copy;
}

void Renderer::OnEnable() {
    Enabled<Renderer>::Add(*this);
}

void Renderer::OnDisable() {
    Enabled<Renderer>::Remove(*this);
}

void Renderer::OnLoaded() {
    // A clone must not depend on a copy that goes with its original.
    for (int slot = 0; slot < std::ssize(materials); ++slot)
        if (materials[slot] && materials[slot]->holder)
            OwnMaterial(slot);
}

void Renderer::SubmitMesh(const Mesh& mesh, const glm::mat4& transform, const View& view, DrawList& list,
                          const Texture* texture) const {
    const float distance = glm::distance(view.position, MultiplyPoint(transform, mesh.Bounds().center));
    const int lastSubMesh = mesh.Data().SubMeshCount() - 1;
    // Goes round at least once, so a mesh without materials is still drawn. With 3 materials and 2
    // sub-meshes, slots 1 and 2 both draw sub-mesh 1.
    for (int slot = 0; slot < std::max<int>(materials.size(), 1); ++slot) {
        const Material* material = SharedMaterial(slot).Get();
        list.Add({.mesh = &mesh,
                  .range = mesh.Data().SubMesh(std::min(slot, lastSubMesh)),
                  .material = material ? material : &Material::Default(),
                  .transform = transform,
                  .tint = color,
                  .texture = texture},
                 {sortingOrder, distance});
    }
}

} // namespace Engine
