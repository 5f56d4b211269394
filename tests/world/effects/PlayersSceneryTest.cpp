/*
 * Checks scenery that depends on a player: snow chosen by triggers around the ship, a portal that
 * shows the player's sky, and an object placed by the camera's field of view. The fixture starts a
 * game when it is constructed, so the player is there before a test body runs.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/material/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "gameplay/ship/ShipMount.h"
#include "support/Matchers.h"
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
        // The box is moved to where the ship is now, and the frames that follow let the overlap be
        // noticed.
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
    // The earlier triggers are left in place, so by the third case the ship is inside three boxes
    // and the newest has to win. City comes before Mountains to show that one kind turns the other
    // off.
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
    // Checked first, since two null textures would compare equal below.
    ASSERT_TRUE(sky);
    EXPECT_EQ(portal->GetComponent<Engine::Renderer>()->SharedMaterial()->MainTexture(), sky);
}

TEST_F(PlayersScenery, SomethingBesideTheShipMovesAsTheFieldOfViewWidens) {
    const auto object = LoadObjects(
        R"(<Object active="false"><FovLocalSpaceLerp LocalPositionAtFov110="0 10 -20"/></Object>)");
    // The object is loaded inactive and switched on only under its new parent, so its component
    // first runs with the player above it.
    object->Transform().SetParent(player->Transform());
    object->SetActive(true);
    // Two screen shapes put the formula to the test at the field of view that the camera has in
    // landscape and in portrait.
    for (const glm::ivec2& screen : {glm::ivec2(1280, 720), glm::ivec2(720, 1280)}) {
        host.screen.size = screen;
        Step(3);
        const float fieldOfView = player->gameCamera->Camera()->fieldOfView;
        // The offset grows from nothing at 60 degrees to the full one at 110. At 85 it would be 25
        // / 50 of it, (0, 5, -10).
        EXPECT_THAT(object->Transform().LocalPosition(),
                    Testing::IsWithin(0.01f, glm::vec3(0, 10, -20) * (fieldOfView - 60) / 50.f))
            << fieldOfView;
    }
}

} // namespace
} // namespace Vornhalt
