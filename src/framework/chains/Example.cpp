#include "framework/chains/Example.h"

#include "engine/core/Log.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/mesh/Shapes.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/chains/ChainReactionLerpEvent.h"

namespace Vornhalt::ChainReactions {
namespace {

using EventPointer = std::shared_ptr<IChainReactionEvent>;

constexpr float openingSeconds = 0.5f;
constexpr float flashSeconds = 0.45f;
constexpr float moveSeconds = 0.3f;
constexpr float moveDistance = 4;
constexpr int passCount = 3;
constexpr int cubesPerSide = 5;
constexpr float cubeScale = 0.5f;

struct Pose {
    glm::vec3 position;
    glm::quat rotation;
};

template <class T>
EventPointer Blend(T from, T to, float seconds, Callback<void(T)> onChange) {
    const auto lerp = [](T a, T b, float t) { return Engine::Lerp(a, b, t); };
    return std::make_shared<ChainReactionLerpEvent<T>>(from, to, seconds, lerp, std::move(onChange));
}

EventPointer Flash(Engine::Camera& camera, Color from, Color to) {
    return Blend<Color>(from, to, flashSeconds,
                        {&camera, [&camera](Color color) { camera.backgroundColor = color; }});
}

EventPointer Move(Engine::Transform& transform, Pose from, Pose to) {
    return std::make_shared<ChainReactionGroupEvent>(
        std::vector{Blend<glm::vec3>(from.position, to.position, moveSeconds,
                                     {&transform, &Engine::Transform::SetPosition}),
                    Blend<glm::quat>(from.rotation, to.rotation, moveSeconds,
                                     {&transform, &Engine::Transform::SetLocalRotation})});
}

} // namespace

ENGINE_REGISTER_AS(Example, "ChainReactionExample");

void Example::OnStart() {
    chain.AddLog("BEGIN");
    chain.AddDelay(openingSeconds);
    chain.AddAction({this, &Example::PlaceCubes});
    chain.AddAction({this, &Example::RunPass});
}

void Example::PlaceCubes() {
    const Ref<Engine::Mesh> mesh = Engine::CreateAsset<Engine::Mesh>(*this);
    mesh->Edit() = Engine::Shapes::Box(glm::vec3(1));
    for (int column = 0; column < cubesPerSide; ++column) {
        for (int row = 0; row < cubesPerSide; ++row) {
            const Ref<Engine::SceneObject> cube = Engine::SceneObject::Create("Cube");
            cube->Transform().SetPosition({column, row, row});
            cube->Transform().SetLocalScale(glm::vec3(cubeScale));
            cube->AddComponent<Engine::MeshFilter>()->sharedMesh = mesh;
            cube->AddComponent<Engine::MeshRenderer>();
        }
    }
}

void Example::RunPass() {
    Engine::Log::Info("iteration: {}", ++iteration);
    Engine::Camera& camera = *Engine::Camera::Main();
    const Pose home{camera.Transform().Position(), Engine::noRotation};
    const Pose away{home.position + Engine::Axis::forward * moveDistance,
                    Engine::AngleAxis(180, Engine::Axis::forward)};

    chain.Add(Flash(camera, camera.backgroundColor, Color::cyan));
    chain.Add(Move(camera.Transform(), home, away));
    chain.Add(Move(camera.Transform(), away, home));
    chain.Add(Flash(camera, Color::cyan, camera.backgroundColor));
    if (iteration < passCount)
        chain.AddAction({this, &Example::RunPass});
}

} // namespace Vornhalt::ChainReactions
