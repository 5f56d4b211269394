/*
 * Switches a staged view on or off, and draws a view's camera into a texture that all views share.
 * For the loading picture the camera is lent that texture for a single draw, so the picture in it
 * lasts until the next such draw or until the texture is replaced.
 */
#include "world/dioramas/DioramaScene.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/content/Fields.h"
#include "engine/core/Global.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/draw/Graphics.h"
#include "engine/render/texture/RenderTexture.h"
#include "engine/scene/Scenes.h"

namespace Vornhalt {
namespace {

struct LoadingPicture {
    Ref<Engine::RenderTexture> targetTexture;
};

} // namespace

ENGINE_REGISTER(DioramaSceneCamera);
ENGINE_REGISTER(DioramaScene);

Ref<Engine::RenderTexture> DioramaSceneCamera::GetRenderTexture(glm::ivec2 size) {
    Ref<Engine::RenderTexture>& texture = Engine::Global<LoadingPicture>().targetTexture;
    // Either side being too small is enough for a new texture, which gets exactly the size asked
    // for. With 1920x1080 at hand, 1280x720 returns the same texture, while 1000x1200 makes a new
    // one that is narrower than before. The result can thus be larger than the size, and a
    // reference from an earlier call doesn't outlive a replacement.
    if (!texture || texture->Width() < size.x || texture->Height() < size.y) {
        Engine::Destroy(std::exchange(texture, Engine::CreateAsset<Engine::RenderTexture>()));
        texture->Resize(size);
    }
    return texture;
}

void DioramaSceneCamera::OnValidation(const OperationResultHandler&) {
    GetElement<Engine::Camera>();
}

Ref<Engine::Camera> DioramaSceneCamera::Camera() const {
    return Owner().GetComponent<Engine::Camera>();
}

void DioramaSceneCamera::SetNoRenderTarget() {
    if (const Ref<Engine::Camera> camera = Camera())
        camera->targetTexture = nullptr;
}

Ref<Engine::Texture> DioramaSceneCamera::GetOrRenderLoadingTexture() {
    const Ref<Engine::RenderTexture> texture = GetRenderTexture(Engine::Screen::Size());
    // Without a camera the shared texture is returned with whatever it held before.
    if (const Ref<Engine::Camera> camera = Camera()) {
        camera->targetTexture = texture;
        Engine::Graphics::Render(*camera);
        // Otherwise the camera would go on drawing into the texture instead of to the screen.
        SetNoRenderTarget();
    }
    return texture;
}

void DioramaScene::Describe(Engine::Fields& fields) {
    fields("DioramaSceneCameraName", DioramaSceneCameraName);
}

void DioramaScene::OnValidation(const OperationResultHandler&) {
    GetElement<DioramaSceneCamera>(DioramaSceneCameraName);
}

Ref<DioramaSceneCamera> DioramaScene::DioramaCamera() const {
    return GetOptionalElement<DioramaSceneCamera>(DioramaSceneCameraName);
}

void DioramaScene::SetSceneActive(bool value) {
    Owner().SetActive(value);
    if (!value)
        return;
    Engine::Scenes::SetActive(Owner().Scene());
    // The flight to the selection's view switches that view's camera off while it lasts, so
    // showing a view switches its camera on again.
    DioramaCamera()->SetEnabled(true);
    // Sampling at 0 puts the first pose in place at once. Players without a clip are passed over,
    // as there is nothing to sample.
    for (const Ref<Engine::ClipPlayer>& player : Owner().GetComponentsInChildren<Engine::ClipPlayer>())
        if (player->clip)
            player->Sample(*player->clip, 0);
}

} // namespace Vornhalt
