/*
 * Holds small developer components that log, draw or report through the engine and share no state
 * with each other.
 */
#include "tools/diagnostics/DebugComponents.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/draw/DrawEvents.h"
#include "engine/render/draw/DrawList.h"
#include "engine/render/draw/View.h"
#include "engine/render/material/Material.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/scene/Transform.h"

namespace Vornhalt {

ENGINE_REGISTER(DebugOnEnable);
ENGINE_REGISTER(DebugDrawMesh);
ENGINE_REGISTER(OnScreenLog);
ENGINE_REGISTER(OptimizationMenu);

void DebugOnEnable::OnEnable() {
    Engine::Log::Info("enable {} frame {}", ToString(), Engine::Time::Frame());
}

void DebugOnEnable::OnDisable() {
    Engine::Log::Info("disable {} frame {}", ToString(), Engine::Time::Frame());
}

void DebugDrawMesh::Describe(Engine::Fields& fields) {
    fields("skinnedMeshRenderer", skinnedMeshRenderer);
    fields("material", material);
}

void DebugDrawMesh::OnEnable() {
    // Submit runs from this event, so the mesh is drawn only while the component is enabled;
    // OnDisable must remove the same pair of object and method.
    Engine::DrawEvents::Current().onCameraView.Add(this, &DebugDrawMesh::Submit);
}

void DebugDrawMesh::OnDisable() {
    Engine::DrawEvents::Current().onCameraView.Remove(this, &DebugDrawMesh::Submit);
}

void DebugDrawMesh::Submit(const Engine::View& view, Engine::DrawList& list) {
    constexpr int defaultLayer = 0;
    // Without a mesh, a material or a camera there is nothing to submit, and a view whose layers
    // leave out layer 0 is skipped.
    if (!skinnedMeshRenderer || !skinnedMeshRenderer->sharedMesh || !material || !view.camera ||
        !view.layers.Contains(defaultLayer))
        return;
    // The placement comes from this component's own transform, not from that of the object holding
    // the mesh.
    list.Add({.mesh = skinnedMeshRenderer->sharedMesh.Get(),
              .material = material.Get(),
              .transform = Transform().LocalToWorld()});
}

int OnScreenLog::FrameCount() {
    return Engine::Time::Frame();
}

} // namespace Vornhalt
