#include "engine/particles/ParticleSystem.h"
#include "engine/render/material/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "gameplay/ship/ShipMount.h"
#include "support/Pictures.h"
#include "support/PlayerTest.h"
#include "world/camera/GameCamera.h"
#include "world/effects/MaterialDrivers.h"
#include "world/sky/AuxiliaryRendering.h"

namespace Vornhalt {
namespace {

class PlayersScenery : public Testing::PlayerTest {
public:
    PlayersScenery() { Start({}); }

    /// A trigger around the ship as it stands.
    void PutAroundTheShip(const std::string& components) {
        const auto trigger = LoadObjects(
            fmt::format(R"(<Object><BoxCollider isTrigger="true" size="400"/>{}</Object>)", components));
        trigger->Transform().SetPosition(player->shipMount->Transform().Position());
        Step(3);
    }
};

TEST_F(PlayersScenery, SnowFallsOfTheKindThatTheLastTriggerEnteredAsks) {
    const ShipMount& ship = *player->shipMount;
    const struct {
        const char* kind;
        bool isMountain, isCity;
    } cases[] = {{"City", false, true}, {"Mountains", true, false}, {"None", false, false}};
    for (const auto& [kind, isMountain, isCity] : cases) {
        PutAroundTheShip(fmt::format(R"(<SnowTrigger OnEnterSetActiveValue="{}"/>)", kind));
        EXPECT_EQ(ship.SnowParticlesMountain->emits, isMountain) << kind;
        EXPECT_EQ(ship.SnowParticlesCity->emits, isCity) << kind;
    }
}

TEST_F(PlayersScenery, APortalShowsItsPlayersSky) {
    const auto portal = LoadObjects(R"(<Object><MeshRenderer><material><Material shader="shaders/Unlit"/>
        </material></MeshRenderer><PortalConnection/></Object>)");
    portal->GetComponent<Effects::PortalConnection>()->Initialize(*player);
    Testing::TakePicture();
    Step();
    const Ref<Engine::Texture> sky = player->gameCamera->ClearCamera->CustomSkyboxTexture();
    ASSERT_TRUE(sky);
    EXPECT_EQ(portal->GetComponent<Engine::Renderer>()->SharedMaterial()->MainTexture(), sky);
}

} // namespace
} // namespace Vornhalt
