/*
 * Merges many small meshes into fewer big ones, in two ways. CombineChildrenExtended collects the
 * filters on and below its object, cuts the list into consecutive batches by vertex and index
 * count, groups each batch by material and builds an object for each group; the sources are
 * retired only after the last batch. CombineMeshes instead takes its sources into world space and
 * fills the mesh of a single object that it finds by name or creates.
 */
#include "world/track/meshes/CombineChildrenExtended.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "framework/extensions/SceneObjectExtensions.h"

namespace Vornhalt {
namespace {

using Engine::MeshFilter;
using Filters = std::span<const Ref<MeshFilter>>;

constexpr int batchVertexLimit = 100000;
// This counts indices, three to a triangle. As a batch has to stay below the limit, 50000 leaves
// room for 16666 triangles.
constexpr int batchIndexLimit = 50000;
constexpr int smallBatchIndexLimit = 21000;

struct MaterialGroup {
    Ref<Engine::Material> material;
    std::vector<Engine::Mesh::Instance> instances;
};

/// A running count against a limit.
struct Budget {
    std::string_view name;
    int limit;
    int used = 0;

    /// Whether there is room for it, which the first mesh of a batch always has.
    bool Take(int amount, bool isFirst) {
        // A mesh that is refused here is reported again when it opens the next batch.
        if (amount >= limit)
            Engine::Log::Warning("Mesh does not fit {} {} adding anyway", name, limit);
        // The amount counts even if it is refused, which no longer matters as the batch ends
        // there. Reaching the limit is already too much: with 30000 of 50000 used, 19999 more fit
        // and 20000 do not.
        used += amount;
        return isFirst || used < limit;
    }
};

/// How many of the filters make the next batch.
int BatchSize(Filters filters, Budget vertices, Budget indices) {
    // The budgets came in by value, so each batch starts from zero. The filter at position 0
    // cannot be refused, so the size is at least 1 for a list that is not empty, and the caller's
    // loop gets on. Filters without a mesh cost nothing.
    int size = 0;
    for (; size < std::ssize(filters); ++size) {
        const Ref<Engine::Mesh> mesh = filters[size]->sharedMesh;
        if (mesh && !(vertices.Take(mesh->Data().VertexCount(), size == 0) &&
                      indices.Take(mesh->Data().All().count, size == 0)))
            break;
    }
    return size;
}

/// Unset unless the filter has a mesh that is drawn.
Ref<Engine::Renderer> RendererOf(const MeshFilter& filter) {
    return filter.sharedMesh ? filter.Owner().GetComponent<Engine::Renderer>() : nullptr;
}

/// In the order in which the materials are first met.
std::vector<MaterialGroup> GroupByMaterial(Filters filters, const glm::mat4& worldToLocal) {
    std::vector<MaterialGroup> groups;
    for (const Ref<MeshFilter>& filter : filters) {
        const Ref<Engine::Renderer> renderer = RendererOf(*filter);
        if (!renderer)
            continue;
        // A renderer without materials still gets one round, for slot 0.
        for (int slot = 0; slot < std::max<int>(renderer->SharedMaterials().size(), 1); ++slot) {
            // Inserting can move the groups in memory, so the iterator is taken anew from the
            // insertion's result.
            auto group = std::ranges::find(groups, renderer->SharedMaterial(slot), &MaterialGroup::material);
            if (group == groups.end())
                group = groups.insert(group, {renderer->SharedMaterial(slot), {}});
            // A slot draws the sub-mesh of its own number, and slots past the last sub-mesh draw
            // the last one again: three materials on two sub-meshes give 0, 1, 1. The matrix leads
            // from the source's frame through the world into the combiner's.
            group->instances.push_back({filter->sharedMesh,
                                        std::min(slot, filter->sharedMesh->Data().SubMeshCount() - 1),
                                        worldToLocal * filter->Transform().LocalToWorld()});
        }
    }
    return groups;
}

// Inactive objects are searched too, so sources that are switched off are merged as well.
std::vector<Ref<MeshFilter>> FiltersUnder(const Engine::Component& component) {
    return component.Owner().GetComponentsInChildren<MeshFilter>(Engine::Inactive::Include);
}

} // namespace

ENGINE_REGISTER(CombineChildrenExtended);
ENGINE_REGISTER(CombineMeshes);

void CombineChildrenExtended::Describe(Engine::Fields& fields) {
    fields("combineOnStart", combineOnStart);
    fields("frameToWait", frameToWait);
    fields("destroyAfterOptimized", destroyAfterOptimized);
    fields("keepLayer", keepLayer);
}

void CombineChildrenExtended::OnStart() {
    if (combineOnStart)
        StartRoutine(CombineLate());
}

Routine CombineChildrenExtended::CombineLate() {
    // With frameToWait at 0 there is no wait at all.
    for (int frame = 0; frame < frameToWait; ++frame)
        co_yield nextStep;
    Combine();
}

CombineChildrenExtended::Combined CombineChildrenExtended::Combine() {
    return CombineWithVertexLimit(FiltersUnder(*this), batchVertexLimit, batchIndexLimit);
}

void CombineChildrenExtended::CombineAndSave() {
    CombineWithVertexLimit(FiltersUnder(*this), batchVertexLimit, smallBatchIndexLimit);
}

void CombineChildrenExtended::MenuCombineNow() {
    Engine::Log::Info("Combine Now");
    Combine();
    Engine::Log::Info("Done");
}

// The search can find this component itself, hence the comparison. Combining may destroy objects
// that carry combiners further down the list, hence the test of each reference. Clearing
// combineOnStart keeps a start that is still to come from merging again.
void CombineChildrenExtended::CallCombineOnAllChilds() {
    for (const auto& other : Owner().GetComponentsInChildren<CombineChildrenExtended>())
        if (other && other.Get() != this)
            other->Combine();
    SetEnabled(false);
    combineOnStart = false;
}

// The list must not hold null references, as the batching reads through each of them. They are
// tested again before retiring, because destroying one source may have taken another with it.
// Filters without a drawn mesh are neither merged nor retired.
CombineChildrenExtended::Combined
CombineChildrenExtended::CombineWithVertexLimit(Filters filters, int vertexLimit, int triangleLimit) {
    Combined combined;
    for (int first = 0; first < std::ssize(filters);) {
        Engine::Log::Info("CombineWithVertexLimit(vert {}, tris {}) index: {} ", vertexLimit, triangleLimit,
                          first);
        const int size =
            BatchSize(filters.subspan(first), {"vertexLimit", vertexLimit}, {"triangleLimit", triangleLimit});
        // The second number in the name is exclusive: five filters from position 10 on are called
        // "(10 - 15)".
        CombineBatch(filters.subspan(first, size),
                     fmt::format("!C {} ({} - {})", Name(), first, first + size), combined);
        first += size;
    }
    // Only now, as a source takes its children and its own mesh with it.
    for (const Ref<MeshFilter>& source : filters)
        if (source && RendererOf(*source))
            Retire(*source);
    return combined;
}

void CombineChildrenExtended::CombineBatch(Filters batch, const std::string& name, Combined& combined) {
    for (const auto& [material, instances] : GroupByMaterial(batch, Transform().WorldToLocal())) {
        // The new object goes beside the combiner and not below it, so it survives when the
        // combiner's own object is retired as a source.
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create(name, Transform().Parent());
        if (keepLayer)
            object->layer = Owner().layer;
        // The mesh is in the combiner's frame.
        object->Transform().SetLocalPosition(Transform().LocalPosition());
        object->Transform().SetLocalRotation(Transform().LocalRotation());
        object->Transform().SetLocalScale(Transform().LocalScale());
        object->AddComponent<MeshFilter>()->OwnMesh().Combine(instances);
        object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
        combined.emplace_back(object->Transform());
    }
}

// The source must have a renderer, which the caller has checked. The kind of destruction hangs on
// combineOnStart even when Combine is called directly.
void CombineChildrenExtended::Retire(MeshFilter& source) {
    if (!destroyAfterOptimized)
        RendererOf(source)->SetEnabled(false);
    else if (combineOnStart)
        Engine::Destroy(source.Owner());
    else
        Engine::DestroyImmediate(source.Owner());
}

void CombineMeshes::Describe(Engine::Fields& fields) {
    fields("DoCombine", DoCombine);
}

void CombineMeshes::OnUpdate() {
    // The flag is cleared before the work, so one request leads to one merge.
    if (std::exchange(DoCombine, false))
        Combine();
}

void CombineMeshes::Combine() {
    std::vector<Engine::Mesh::Instance> instances;
    int vertexCount = 0;
    for (const Ref<MeshFilter>& filter : FiltersUnder(*this)) {
        vertexCount += filter->sharedMesh->Data().VertexCount();
        // A total of exactly 32766 still passes. Of meshes with 20000, 10000, 5000 and 100
        // vertices the third ends the loop, so the last stays out although it would fit.
        if (vertexCount > vertexLimit)
            break;
        // Only the first sub-mesh of each source is taken.
        instances.push_back({filter->sharedMesh, 0, filter->Transform().LocalToWorld()});
        filter->Owner().SetActive(true);
    }

    const std::string name = Name() + " Combined";
    // An active object left by an earlier run is used again, so repeated merging does not pile up
    // objects.
    const Ref<Engine::SceneObject> existing = InCommon::SceneObjectExtensions::FindActive(name);
    (existing ? existing : Engine::SceneObject::Create(name))
        ->GetOrAddComponent<MeshFilter>()
        ->OwnMesh()
        .Combine(instances);
}

} // namespace Vornhalt
