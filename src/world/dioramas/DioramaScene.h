#pragma once

#include "framework/validation/PVBehaviour.h"

namespace Engine {
class Camera;
class RenderTexture;
class Texture;
} // namespace Engine

namespace Vornhalt {

/// Marks the camera of a diorama's view.
class DioramaSceneCamera final : public PVBehaviour {
public:
    /// The one texture that all of them share, made anew when it is smaller than the size.
    static Ref<Engine::RenderTexture> GetRenderTexture(glm::ivec2 size);

    /// Also for a view that has never been active.
    Ref<Engine::Camera> Camera() const;
    /// Has it draw to the screen.
    void SetNoRenderTarget();
    /// Draws its picture into the shared texture, for the loading view to show.
    Ref<Engine::Texture> GetOrRenderLoadingTexture();

private:
    void OnValidation(const OperationResultHandler& handler) override;
};

/// One staged view of a diorama.
class DioramaScene final : public PVBehaviour {
public:
    void Describe(Engine::Fields& fields) override;

    /// Activating it starts its clips over, and makes its scene the active one.
    void SetSceneActive(bool value);
    /// Also for a view that has never been active.
    Ref<DioramaSceneCamera> DioramaCamera() const;

private:
    void OnValidation(const OperationResultHandler& handler) override;

    std::string DioramaSceneCameraName = "*/SceneCamera";
};

} // namespace Vornhalt
