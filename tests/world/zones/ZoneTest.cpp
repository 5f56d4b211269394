/*
 * Checks how timed zones take over sky, ground and fog, how a sky copes with missing lights or
 * cameras, how the streak level changes sun and rim, and whether zones survive saving and loading.
 * Zones enter through the transition runner or EnterZone, time is advanced by RunFor, and the
 * outcome is read from the shared fog, sky and ground material of the world fixture.
 */
#include "engine/render/lighting/Light.h"
#include "engine/render/lighting/ReflectionProbe.h"
#include "engine/render/material/Material.h"
#include "services/customlevels/LevelDefinitionSerializer.h"
#include "support/Pictures.h"
#include "support/WorldTest.h"
#include "world/sky/TransitionHub.h"

namespace {

using namespace Vornhalt;
using Testing::LooksLike;

class Zones : public Testing::WorldTest {
public:
    // Returns the hub's own material by reference, so a value a test writes here is the one the
    // transitions work on.
    Engine::Material& Ground() const { return *root->transitionHub->GroundMaterial; }
    Tovrask::TransitionRunner& Runner() const { return *root->transitionRunner; }
};

TEST_F(Zones, StartInTheOrderOfTheirTimesOneAnUpdate) {
    // The times are deliberately out of order; the runner has to begin with Night at 10, then Dawn
    // at 20 and Sunrise at 30.
    Runner().SetZones({{30, 0, Zone("Sunrise")}, {10, 0, Zone("Night")}, {20, 0, Zone("Dawn")}});
    Runner().UpdateTime(9.9);
    EXPECT_FALSE(fog->CubemapB);

    // The first zone has no predecessor, so its own cubemap is expected on both sides of the
    // blend. Later zones find the previous zone's cubemap in CubemapA.
    Ref<Engine::Cubemap> before = Zone("Night")->lights->cubemap;
    for (const char* name : {"Night", "Dawn", "Sunrise"}) {
        // Time 99 is past all three starts, yet each call may start just one zone; otherwise Night
        // and Dawn would be skipped over.
        Runner().UpdateTime(99);
        EXPECT_EQ(fog->CubemapA, before) << name;
        before = Zone(name)->lights->cubemap;
        EXPECT_EQ(fog->CubemapB, before) << name;
    }
}

TEST_F(Zones, BlendLightAndGroundFirstAndTheFogAfterThem) {
    EnterZone("Night");
    const ZoneSetting& night = *Zone("Night");
    const ZoneSetting& dawn = *Zone("Dawn");
    EXPECT_EQ(fog->startDistance, night.fog.fogStartDistance);
    // A marker value: the blend must leave the rim power alone, which the last line of this test
    // confirms.
    Ground().SetFloat(ZoneGroundInstance::rimPowerId, 8);

    // The 4 seconds apply to each phase: light and ground blend from 0 to 4, fog from 4 to 8. The
    // checks at 2, 6 and 8.1 seconds therefore meet half-blended light with untouched fog, then
    // half-blended fog, then the finished state.
    EnterZone("Dawn", 4);
    RunFor(2);
    EXPECT_NEAR(fog->LightCubemapT, 0.5, 0.01);
    EXPECT_THAT(root->sky->GetColors()[1],
                LooksLike((night.lights->GetColor(1) + dawn.lights->GetColor(1)) * 0.5f));
    EXPECT_THAT(Ground().GetColor("_Tovrask_RimColor"),
                LooksLike((night.ground->groundRimColor + dawn.ground->groundRimColor) * 0.5f));
    EXPECT_EQ(fog->startDistance, night.fog.fogStartDistance);

    RunFor(4);
    EXPECT_EQ(fog->LightCubemapT, 1);
    EXPECT_NEAR(fog->startDistance, (night.fog.fogStartDistance + dawn.fog.fogStartDistance) / 2, 0.5);
    RunFor(2.1);
    EXPECT_EQ(fog->startDistance, dawn.fog.fogStartDistance);
    EXPECT_EQ(Ground().GetFloat(ZoneGroundInstance::rimPowerId), 8);
}

TEST_F(Zones, OfAnotherSongDropTheRunningTransitions) {
    EnterZone("Dawn", 4);
    const SkyColors colors = root->sky->GetColors();
    Runner().SetZones({});
    Engine::Destroy(camera->Owner());
    // Nine seconds outlast both phases of the 4-second transition, so one that was still running
    // would have changed the colors.
    RunFor(9);
    EXPECT_EQ(root->sky->GetColors(), colors);
}

TEST_F(Zones, PassOverTheLightsThatASkyLacks) {
    const auto sky = LoadObjects(R"(<Object template="world/SkyRig" active="false"/>)");
    // The light goes while the rig is inactive, so the sky first wakes without it.
    Engine::DestroyImmediate(sky->Transform().Find("Light East"));
    sky->SetActive(true);
    Step();
    SkyColors colors;
    colors.fill(Color::red);
    TovraskSky::Instance()->SetColors(colors);
    // Slot 2 belongs to the missing light: setting it is ignored and it reads back black, while
    // the other slots keep red.
    colors[2] = Color::black;
    EXPECT_EQ(TovraskSky::Instance()->GetColors(), colors);
}

TEST_F(Zones, ASkyGathersItsProbesAndGivesThemTheMaskOfItsCameraIfItHasOne) {
    for (const bool hasCamera : {false, true}) {
        const auto rig = LoadObjects(R"(<Object template="world/SkyRig" active="false"/>)");
        if (hasCamera)
            LoadObjects(R"(<Object><Camera cullingMask="Default"/></Object>)")
                ->Transform()
                .SetParent(rig->Transform());
        rig->SetActive(true);
        Step();
        const auto sky = rig->GetComponent<TovraskSky>();
        const auto probe = rig->GetComponentInChildren<Engine::ReflectionProbe>();
        sky->EnableContinousReflectionProbes();
        EXPECT_EQ(probe->refresh, Engine::ReflectionProbe::Refresh::EveryFrame) << hasCamera;
        EXPECT_EQ(probe->cullingMask,
                  hasCamera ? Engine::LayerMask::Parse("Default") : Engine::LayerMask::Everything())
            << hasCamera;
        // Removes the rig at once so the second pass does not share the world with the first one.
        Engine::DestroyImmediate(rig);
    }
}

TEST_F(Zones, TheStreakTierDimsTheSunsAndSharpensTheRim) {
    const auto sun =
        root->sky->Transform().Find("Directional Light Main")->Owner().GetComponent<Engine::Light>();
    root->StartZones();
    // Any nonzero level here, even -1, gives 0.2 and 8. Level 0 in free fly puts the sun out but
    // keeps the rim at 8; only level 0 outside free fly brings back 0.4 and 3.
    const struct {
        int level;
        bool isInFreeFly;
        float intensity, rimPower;
    } steps[] = {
        {2, false, 0.2f, 8}, {4, false, 0.2f, 8}, {-1, false, 0.2f, 8}, {0, true, 0, 8}, {0, false, 0.4f, 3}};
    for (const auto& [level, isInFreeFly, intensity, rimPower] : steps) {
        // No frame passes before the checks, so the level has to take effect within this call.
        root->transitionHub->ApplyLevel(level, isInFreeFly);
        EXPECT_EQ(sun->intensity, intensity) << level;
        EXPECT_EQ(Ground().GetFloat(ZoneGroundInstance::rimPowerId), rimPower) << level;
    }
}

TEST_F(Zones, ComeBackFromTheirDocuments) {
    namespace Serializer = LevelDefinitionSerializer;
    const Ref<ZoneSetting> zone = Engine::CreateAsset<ZoneSetting>();
    zone->zoneId = "dusk";
    zone->lights = Engine::CreateAsset<ZoneLight>();
    zone->lights->SetColor(7, {0.5f, 0.25f, 1});
    zone->ground = Engine::CreateAsset<ZoneGround>();
    zone->ground->groundRimColor = Color::cyan;
    zone->ground->groundMetallic = 0.75f;

    const Ref<ZoneSetting> loaded = Serializer::LoadZoneSetting(Serializer::Save(*zone));
    // The loaded zone is a separate object, so equality has to come from comparing contents;
    // nullopt means no difference was found.
    EXPECT_EQ(loaded->IsEqualTo(zone), std::nullopt);
    loaded->ground->groundMetallic = 0;
    // A mismatch is reported as section and field name, which also proves that the comparison
    // reaches into the nested ground asset.
    EXPECT_EQ(loaded->IsEqualTo(zone), "ground groundMetallic");
}

} // namespace
