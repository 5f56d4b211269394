/*
 * Keeps the open scenes, beside a persistent one that loading leaves alone, and works through
 * queued requests to load and unload. A load builds the new objects, closes the old scenes if it
 * replaces them, and then moves the new roots into their scene, which brings them to life. `Load`
 * does this inside the call. The asynchronous forms queue a routine that `ServeRequests` advances
 * and report through a shared request object.
 */
#include "engine/scene/Scenes.h"

#include "engine/content/Element.h"
#include "engine/content/TreeBuilder.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

#include <algorithm>
#include <deque>

namespace Engine::Scenes {
namespace {

struct State {
    // Not in `open`, so `Unload` does not find it and returns.
    Scene persistent{"Persistent"};
    std::vector<std::shared_ptr<Scene>> open;
    Ref<Scene> active;
    std::deque<Routine> requests;
};

void Unload(Ref<Scene> scene) {
    if (!scene)
        return;
    State& state = Global<State>();
    const auto entry = std::ranges::find(state.open, scene.Get(), &std::shared_ptr<Scene>::get);
    if (entry == state.open.end())
        return;
    // Holds the scene while its roots are destroyed, as the list gives up its share first.
    // Callbacks that run meanwhile no longer find the scene by name or as the active one.
    const std::shared_ptr<Scene> closing = *entry;
    state.open.erase(entry);
    if (state.active == scene)
        state.active = nullptr;
    // A copy, because each destroyed root takes itself off the scene's list.
    for (const Ref<SceneObject>& root : std::vector(closing->Roots().begin(), closing->Roots().end()))
        DestroyImmediate(root);
}

// The arguments are taken by value, since the routine goes on after the caller has returned.
Routine ServeLoad(std::shared_ptr<SceneRequest> request, std::string name, LoadMode mode) {
    // A step's pause lets whatever announces the load be drawn before the work begins.
    request->progress = 0.5f;
    co_yield nextStep;
    try {
        request->scene = Load(name, mode);
    } catch (const ContentError& error) {
        Log::Write(Log::Level::Exception, error.what());
    }
    // Reached after a content error too: the request then ends as done with `scene` unset, so
    // nobody waits forever.
    request->progress = 1;
    request->isDone = true;
}

Routine ServeUnload(std::shared_ptr<SceneRequest> request, Ref<Scene> scene) {
    Unload(scene);
    *request = {.progress = 1, .isDone = true};
    co_return;
}

} // namespace

Ref<Scene> Load(std::string_view name, LoadMode mode) {
    // Built before anything is closed, so a content error thrown here leaves the open scenes as
    // they were.
    const std::vector<Ref<SceneObject>> roots = TreeBuilder::BuildScene(fmt::format("scenes/{}.xml", name));

    State& state = Global<State>();
    if (mode == LoadMode::Replace)
        for (const std::shared_ptr<Scene>& scene : std::vector(state.open))
            Unload(*scene);
    const Ref<Scene> scene = *state.open.emplace_back(std::make_shared<Scene>(std::string(name)));
    Log::Info("Loaded the scene {}", name);
    // The scene is already in the open list, so callbacks that run here can find it by name.
    SceneObject::MoveAllToScene(roots, scene);
    return scene;
}

std::shared_ptr<const SceneRequest> LoadAsync(std::string name, LoadMode mode) {
    auto request = std::make_shared<SceneRequest>();
    Global<State>().requests.push_back(ServeLoad(request, std::move(name), mode));
    return request;
}

std::shared_ptr<const SceneRequest> UnloadAsync(std::string_view name) {
    auto request = std::make_shared<SceneRequest>();
    // The name is looked up now, not when the request is served; an unknown one gives a request
    // that does nothing and still ends as done.
    Global<State>().requests.push_back(ServeUnload(request, Find(name)));
    return request;
}

Ref<Scene> Find(std::string_view name) {
    const auto& open = Global<State>().open;
    const auto found = std::ranges::find(open, name, &Scene::Name);
    return found != open.end() ? found->get() : nullptr;
}

Ref<Scene> Active() {
    State& state = Global<State>();
    if (state.active)
        return state.active;
    // With nothing chosen, or once the chosen scene is closed, the scene open the longest counts
    // as active.
    return state.open.empty() ? state.persistent : *state.open.front();
}

void SetActive(Ref<Scene> scene) {
    Global<State>().active = scene;
}

void KeepAcrossLoads(SceneObject& object) {
    object.MoveToScene(Global<State>().persistent);
}

std::vector<Ref<SceneObject>> AllRoots() {
    const State& state = Global<State>();
    std::vector roots(state.persistent.Roots().begin(), state.persistent.Roots().end());
    for (const std::shared_ptr<Scene>& scene : state.open)
        roots.insert(roots.end(), scene->Roots().begin(), scene->Roots().end());
    return roots;
}

void ServeRequests() {
    std::deque<Routine>& requests = Global<State>().requests;
    // `Step` returns false once a routine has finished, and the next one then starts in the same
    // call. With a load and an unload queued, the first call stops at the load's pause, and the
    // second finishes the load and serves the unload. A routine may queue more requests while it
    // runs, because appending to a deque leaves references to its elements valid.
    while (!requests.empty() && !requests.front().Step())
        requests.pop_front();
}

} // namespace Engine::Scenes
