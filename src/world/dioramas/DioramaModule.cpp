/*
 * Keeps the roots of the loaded dioramas in the order they were added and addresses them by that
 * position. Showing one sets the active root and its index together, and hiding resets both, so
 * the two always change as a pair. The getters reach views and cameras through the active root's
 * manager. The camera flight uses the same getters and needs a diorama to be shown, as it reads
 * both cameras before its first step.
 */
#include "world/dioramas/DioramaModule.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/camera/Camera.h"
#include "framework/extensions/SceneObjectExtensions.h"
#include "framework/math/Easing.h"

namespace Vornhalt {

ENGINE_REGISTER(DioramaDatabase);

void DioramaDatabase::Describe(Engine::Fields& fields) {
    fields("dioramas", dioramas);
}

} // namespace Vornhalt

namespace Vornhalt::Modules::DioramaModules {

ENGINE_REGISTER(DioramaModule);

void DioramaModule::OnLoadComplete() {
    ApplicationModule::OnLoadComplete();
    dioramas.clear();
}

void DioramaModule::AddDioramaScene(Ref<DioramaSceneRoot> root) {
    // A root that is added again keeps its first place, so the indices of the others don't shift.
    if (std::ranges::find(dioramas, root) == dioramas.end())
        dioramas.push_back(root);
}

bool DioramaModule::ShowDioramaScene(bool isSingleplayer, int dioramaIndex, int sceneIndex) {
    if (dioramaIndex < 0 || dioramaIndex >= std::ssize(dioramas))
        return false;
    const Ref<DioramaSceneRoot> previous = std::exchange(activeRoot, dioramas[dioramaIndex]);
    activeIndex = dioramaIndex;
    activeRoot->ShowDiorama(isSingleplayer, sceneIndex);
    // Asking for another view of the same diorama must not hide it, as that would switch off what
    // was just shown.
    if (previous && previous != activeRoot)
        previous->HideDiorama();
    return true;
}

void DioramaModule::HideDiorama() {
    if (activeRoot)
        activeRoot->HideDiorama();
    activeRoot = nullptr;
    activeIndex = -1;
}

Ref<DioramaSceneManager> DioramaModule::GetActiveDioramaSceneManager() const {
    return activeRoot ? activeRoot->dioramaManager : nullptr;
}

Ref<DioramaSceneCamera> DioramaModule::GetActiveDioramaCamera() const {
    return activeRoot ? activeRoot->dioramaManager->GetActiveDioramaCamera() : nullptr;
}

Ref<DioramaSceneCamera> DioramaModule::GetDioramaCamera(int sceneIndex) const {
    return activeRoot ? activeRoot->dioramaManager->GetDioramaCamera(sceneIndex) : nullptr;
}

Routine DioramaModule::LerpActiveCameraToLevelSelect(float duration, Action onComplete) {
    const Ref<Engine::Camera> flying = GetActiveDioramaCamera()->Camera();
    const Ref<Engine::Camera> goal = GetDioramaCamera(SCENE_INDEX_SELECT)->Camera();
    const glm::vec3 startPosition = flying->Transform().Position();
    const glm::quat startRotation = flying->Transform().Rotation();
    const float startFarClip = flying->farClip;
    // The goal's view is usually not the active one, so its parents are switched on for the
    // flight. Its camera stays off meanwhile, which leaves the picture to the flying one.
    InCommon::SceneObjectExtensions::SetActiveParentsUntilThisIsActive(goal->Owner());
    goal->SetEnabled(false);

    // A duration of zero or less skips the loop, so there is no division by zero. The goal is read
    // anew at each step, so the flight also ends up right if the goal moves.
    for (float elapsed = 0; elapsed < duration; elapsed += Engine::Time::Delta()) {
        const float share = InCommon::Easing::EaseInOutQuad(0, 1, elapsed / duration);
        flying->Transform().SetPositionAndRotation(
            Engine::Lerp(startPosition, goal->Transform().Position(), share),
            Engine::Slerp(startRotation, goal->Transform().Rotation(), share));
        flying->farClip = Engine::Lerp(startFarClip, goal->farClip, share);
        co_yield nextStep;
    }

    // The share need not reach 1 in the loop; the goal's camera taking over completes the flight.
    // The borrowed camera then gets its old place and far clip back, so that its own view looks as
    // before when it is next shown.
    goal->SetEnabled(true);
    flying->Transform().SetPositionAndRotation(startPosition, startRotation);
    flying->farClip = startFarClip;
    onComplete();
}

} // namespace Vornhalt::Modules::DioramaModules
