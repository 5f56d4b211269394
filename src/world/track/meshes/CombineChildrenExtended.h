#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

#include <span>

namespace Engine {
class MeshFilter;
}

namespace Vornhalt {

/// Merges the meshes on and below its object into few: for each batch, one new object a material, beside
/// its own. Meshes and their vertices keep their order.
class CombineChildrenExtended final : public Engine::Component {
public:
    using Combined = std::vector<Ref<Engine::Transform>>;

    void Describe(Engine::Fields& fields) override;

    Combined Combine();
    /// The same in smaller batches.
    void CombineAndSave();
    /// The same with a line in the log before and after.
    void MenuCombineNow();
    /// Has the other combiners in its tree combine, and stands down itself.
    void CallCombineOnAllChilds();

    /// A batch stays below both limits, of vertices and of triangle indices, unless it is a single mesh.
    Combined CombineWithVertexLimit(std::span<const Ref<Engine::MeshFilter>> filters, int vertexLimit,
                                    int triangleLimit);

    bool combineOnStart = false;
    /// How many updates it then waits.
    int frameToWait = 0;
    /// Otherwise the sources' renderers are only switched off.
    bool destroyAfterOptimized = false;
    /// The new objects are on its layer.
    bool keepLayer = true;

private:
    void OnStart() override;
    Routine CombineLate();
    void CombineBatch(std::span<const Ref<Engine::MeshFilter>> batch, const std::string& name,
                      Combined& combined);
    void Retire(Engine::MeshFilter& source);
};

/// Merges the meshes on and below its object, as they stand in the world, into the mesh of the object with
/// its name and " Combined" after it.
class CombineMeshes final : public Engine::Component {
public:
    /// The meshes from the first that would exceed it on stay out.
    static constexpr int vertexLimit = 32766;

    void Describe(Engine::Fields& fields) override;

    void Combine();

    /// Has it combine in its next update.
    bool DoCombine = false;

private:
    void OnUpdate() override;
};

} // namespace Vornhalt
