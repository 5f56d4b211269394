#pragma once

#include "engine/content/Assets.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/texture/Cubemap.h"
#include "framework/time/GameTime.h"
#include "support/EngineTest.h"
#include "world/level/LevelSceneRoot.h"
#include "world/sky/TovraskFog.h"
#include "world/zones/TransitionRunner.h"
#include "world/zones/ZoneSetting.h"

namespace Testing {

/// The first world's scene, without players, seen by a camera that its zones act on. The game clock runs.
class WorldTest : public EngineTest {
public:
    WorldTest() {
        root->transitionRunner->SetFogInstance(fog);
        Vornhalt::GameTime::Instance().StartGameTime();
    }

    static Engine::Ref<Vornhalt::ZoneSetting> Zone(const std::string& name) {
        return Engine::Assets::Load<Vornhalt::ZoneSetting>("worlds/world0/looks#" + name);
    }

    /// Starts that zone now, and takes one step.
    void EnterZone(const std::string& name, float seconds = 0) {
        root->transitionRunner->SetZones({{0, seconds, Zone(name)}});
        root->transitionRunner->UpdateTime(0);
        Step();
    }

    Engine::Ref<Vornhalt::LevelSceneRoot> root = Engine::Scenes::Load("World0", Engine::LoadMode::Additive)
                                                     ->Roots()[0]
                                                     ->GetComponent<Vornhalt::LevelSceneRoot>();
    Engine::Ref<Engine::Camera> camera =
        LoadObjects(R"(<Object template="world/SkyCamera"/>)")->GetComponent<Engine::Camera>();
    Engine::Ref<Vornhalt::TovraskFog> fog = camera->Owner().GetComponent<Vornhalt::TovraskFog>();
};

} // namespace Testing
