#pragma once

#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

#include <string_view>

namespace Engine {
class DrawList;
class Material;
class MeshFilter;
struct View;
} // namespace Engine

namespace Vornhalt {

/// Logs each time it is enabled or disabled, with the frame.
class DebugOnEnable final : public Engine::Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Draws a mesh with a material where it stands, for every camera that sees the default layer.
class DebugDrawMesh final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Whose shared mesh is drawn. The name is the one that scenes use; the engine's meshes hold no bones, so
    /// it is a mesh filter.
    Ref<Engine::MeshFilter> skinnedMeshRenderer;
    Ref<Engine::Material> material;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Submit(const Engine::View& view, Engine::DrawList& list);
};

/// Messages that this build does not show.
class OnScreenLog final : public Engine::Component {
public:
    static void AddOnScreenMessage(int /*index*/, std::string_view /*message*/) {}
    static void AddNewLine() {}
    static void AddError(std::string_view /*text*/) {}
    static void AddWarning(std::string_view /*text*/) {}
    static void Add(std::string_view /*text*/) {}
    static int FrameCount();
};

/// Marks where the performance switches' menu goes.
class OptimizationMenu final : public Engine::Component {};

} // namespace Vornhalt
