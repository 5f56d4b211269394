/*
 * Judges the sky by the colours of single points in rendered pictures. The tests enter zones or
 * set the fog's cubemaps directly, place walls at chosen distances and compare the result with a
 * mixture worked out beforehand. Later tests cover the lens effect and the post effects that fog
 * or compose a finished picture. The last one renders nothing and checks only what the composer
 * hands on.
 */
#include "engine/host/Application.h"
#include "engine/render/post/Antialiasing.h"
#include "engine/render/post/PostProcessVolume.h"
#include "support/Pictures.h"
#include "support/WorldTest.h"
#include "world/camera/LumethNaturalBloomAndDirtyLens.h"
#include "world/sky/SkyEffects.h"

namespace {

using namespace Vornhalt;
using Testing::LooksLike;
using Testing::TakePicture;

class WorldSky : public Testing::WorldTest {
public:
    WorldSky() {
        Engine::Quality::Select(0);
        // The test colours use one channel each at 0.4, which is 0x66 / 255. The share of sky or
        // wall in a mixture can then be read from its channel.
        WriteContent("test.xml", R"(<Assets>
            <Cubemap name="Red" size="1" gradient="0 #600"/> <Cubemap name="Blue" size="1" gradient="0 #006"/>
            <Material name="Green" shader="shaders/Unlit"><properties _Color="#060"/></Material>
            <Mesh name="Wall"><shapes><Quad size="100 100"/></shapes></Mesh>
            <Mesh name="Hills"><shapes>
              <Quad size="1400 1400" columns="56" rows="56" roughness="22" roughnessScale="90" rotation="90 0 0"/>
            </shapes></Mesh></Assets>)");
    }

    static Ref<Engine::Cubemap> Sky(const std::string& name) {
        return Engine::Assets::Load<Engine::Cubemap>("test#" + name);
    }

    Ref<Engine::SceneObject> AddWall() {
        return LoadObjects(
            R"(<Object><MeshFilter mesh="test#Wall"/><MeshRenderer material="test#Green"/></Object>)");
    }

    static Color At(const Engine::Picture& picture, float x, float y) {
        // The position is a fraction of the picture's size, so one test works for any resolution.
        // It has to stay below 1, as 1 would be one pixel past the edge.
        return picture.At(Engine::ToInt(x * picture.size.x), Engine::ToInt(y * picture.size.y));
    }
};

TEST_F(WorldSky, BrightensFromZoneToZone) {
    LoadObjects(R"(<Object position="0 -45 500">
        <MeshFilter mesh="test#Hills"/><MeshRenderer material="worlds/world0/looks#Ground"/></Object>)");
    float before = 0;
    for (const char* name : {"Night", "Dawn", "Sunrise"}) {
        // The change takes one second, so the picture after 0.5 s is taken halfway through, and 2
        // s later it is long finished.
        EnterZone(name, 1);
        RunFor(0.5);
        const float halfway = At(TakePicture(std::string("Towards") + name), 0.8f, 0.55f).r;
        RunFor(2);
        const float arrived = At(TakePicture(name), 0.8f, 0.55f).r;
        // The first zone has nothing to come from and is there at once, so halfway equals arrived.
        // After that the mean is expected: from 0.2 to 0.4 it is 0.3.
        EXPECT_NEAR(halfway, before == 0 ? arrived : (before + arrived) / 2, 0.05) << name;
        EXPECT_GT(arrived, before + 0.05f) << name;
        before = arrived;
    }
}

TEST_F(WorldSky, ThingsFadeIntoItTowardsTheFarPlane) {
    // With the same cubemap on both sides, the blend between them has no influence.
    fog->CubemapA = fog->CubemapB = Sky("Red");
    fog->startDistance = 200;
    const auto wall = AddWall();
    // Fog begins at 200 and is complete at about 600. At 190 the wall is plain green, at 400 it is
    // (400 - 200) / 400 = half green and half red, and at 595 practically only sky is left.
    const std::pair<float, Color> cases[] = {
        {190, {0, 0.4f, 0}}, {400, {0.2f, 0.2f, 0}}, {595, {0.4f, 0, 0}}};
    for (const auto& [distance, color] : cases) {
        wall->Transform().SetPosition({0, 0, distance});
        EXPECT_THAT(At(TakePicture(), 0.5f, 0.5f), LooksLike(color, 0.04f)) << distance;
    }
}

TEST_F(WorldSky, ItsSunStaysBehindWhatIsTransparent) {
    EnterZone("Sunrise");
    // Turned like the sun, the camera has it in the middle of the picture.
    camera->Transform().SetRotation(root->Transform().Find("*/Sun")->Rotation());
    EXPECT_GT(At(TakePicture(), 0.5f, 0.5f).b, 0.6f);
    LoadObjects(
        R"(<Object position="0 0 20"><MeshFilter mesh="test#Wall"/><MeshRenderer color="#000000f0"/></Object>)");
    // The wall is black with an opacity of 0xf0 / 255, about 0.94, so at most 0.06 of the sun
    // comes through. A sun drawn after the wall would be bright here.
    EXPECT_LT(At(TakePicture(), 0.5f, 0.5f).r, 0.2f);
}

TEST_F(WorldSky, ItsSunShinesOverWhatTheFogHasHidden) {
    EnterZone("Sunrise");
    camera->Transform().SetRotation(root->Transform().Find("*/Sun")->Rotation());
    const float sun = At(TakePicture(), 0.5f, 0.5f).b;
    const auto wall = AddWall();
    // The wall faces the camera and is moved along its view, so it covers the middle at all three
    // distances.
    wall->Transform().SetRotation(camera->Transform().Rotation());
    // Near the far plane the fog has swallowed the wall and the sun shows as if nothing were
    // there. At 300 the wall is still visible and has to hide it.
    const std::pair<float, bool> cases[] = {{590, true}, {570, true}, {300, false}};
    for (const auto& [distance, isSunSeen] : cases) {
        wall->Transform().SetPosition(camera->Transform().Forward() * distance);
        EXPECT_EQ(std::abs(At(TakePicture(), 0.5f, 0.5f).b - sun) < 0.05f, isSunSeen) << distance;
    }
}

TEST_F(WorldSky, IsEachCamerasOwn) {
    LoadObjects(R"(<Object template="world/SkyCamera"><Camera viewport="0.5 0 0.5 1"/>
        <TovraskFog CubemapA="test#Red" CubemapB="test#Blue" LightCubemapT="0.75"/></Object>)");
    camera->viewport = {0, 0, 0.5f, 1};
    fog->CubemapA = fog->CubemapB = Sky("Red");
    const Engine::Picture picture = TakePicture();
    EXPECT_THAT(At(picture, 0.25f, 0.3f), LooksLike({0.4f, 0, 0}, 0.04f));
    // This camera mixes 0.25 of red with 0.75 of blue: 0.4 * 0.25 = 0.1 and 0.4 * 0.75 = 0.3. The
    // left half must stay pure red, so neither camera draws with the other's fog.
    EXPECT_THAT(At(picture, 0.75f, 0.3f), LooksLike({0.1f, 0, 0.3f}, 0.04f));
}

TEST_F(WorldSky, TheLensAddsLightOnlyWhereTheQualityAllows) {
    EnterZone("Sunrise");
    const auto lens = LoadObjects(R"(<Object template="world/FlyIn"/>)")
                          ->GetComponentInChildren<LumethNaturalBloomAndDirtyLens>();
    // The lens has a camera and a fog of its own, which is given the sky of the zone just entered.
    lens->Owner().GetComponent<TovraskFog>()->CubemapA = fog->CubemapB;
    lens->lensDirtTexture = root->GetCustomLensDirtTexture(1);
    // With the usual camera off, the picture comes from the one with the lens.
    camera->SetEnabled(false);
    const float plain = At(TakePicture(), 0.6f, 0.4f).r;
    LumethSettings{0.7f, 0.6f, lens->lensDirtTexture, 0.4f, 0, 1}.Apply(lens);
    // At the lowest quality the settings must change nothing, hence the exact comparison. The next
    // level up makes the same point brighter.
    EXPECT_EQ(At(TakePicture(), 0.6f, 0.4f).r, plain);

    Engine::Quality::Select(1);
    EXPECT_GT(At(TakePicture(), 0.6f, 0.4f).r, plain + 0.05f);
    // So small that its last blurs would have no pixels.
    lens->Owner().GetComponent<Engine::Camera>()->viewport = {0, 0, 0.02f, 0.02f};
    // The point lies in the middle of the tiny viewport.
    EXPECT_GT(At(TakePicture("TinyLens"), 0.01f, 0.01f).r, 0.3f);
}

TEST_F(WorldSky, CanAlsoBeFoggedAndComposedAfterTheFact) {
    camera->SetEnabled(false);
    AddWall()->Transform().SetPosition({0, 0, 50});
    // A CubemapT of 1 leaves only the blue sky, and with the same vector at all corners every
    // pixel looks the same way. The sky is thus one flat colour.
    const std::string skies =
        R"(CubemapA="test#Red" CubemapB="test#Blue" CubemapT="1" left="0 0 1" left2="0 0 1"
                                 right="0 0 1" right2="0 0 1")";
    WriteContent("sky.xml", R"(<RenderTexture size="8 8"/>)");
    // The painter stands first in the list, so the texture is filled before the next effect reads
    // it.
    const std::string painter = "<TovraskDynamicSkybox TargetTexture=\"sky\" " + skies + "/>";
    // The wall at 50 lies halfway to the far plane at 100. The first effect makes it half blue and
    // the second a quarter. In the composed pictures the point falls into the part of image 2, so
    // the sky shows there; given as image 4 it leaves the point black.
    const std::pair<std::string, Color> cases[] = {
        {"<CubemapFogOld blend=\"1\" shaderparams=\"0 1 0 0\" " + skies + "/>", {0, 0.2f, 0.2f}},
        {painter + R"(<CubemapFog SkyboxTexture="sky" shaderparams="0 1 0 0"/>)", {0, 0.3f, 0.1f}},
        {painter + R"(<Compose ImageCount="4" Image2="sky"/>)", {0, 0, 0.4f}},
        {painter + R"(<Compose ImageCount="4" Image4="sky"/>)", Color::black}};
    for (const auto& [effects, color] : cases) {
        const auto eye = LoadObjects("<Object><Camera farClip=\"100\"/><PostProcessVolume><effects>" +
                                     effects + "</effects></PostProcessVolume></Object>");
        EXPECT_THAT(At(TakePicture(), 0.6f, 0.6f), LooksLike(color)) << effects;
        // Removed at once, so the next picture comes from the next case's camera alone.
        Engine::DestroyImmediate(eye);
    }
}

TEST_F(WorldSky, ItsComposerHandsEachPlayersPictureToTheComposition) {
    WriteContent("pictures.xml",
                 R"(<Assets><RenderTexture name="A" size="8 8"/><RenderTexture name="B" size="8 8"/>
        </Assets>)");
    const auto composer = LoadObjects(R"(<Object><Camera/><TovraskCompose texture1="pictures#A"/>
        <PostProcessVolume><effects><Antialiasing/><Compose/></effects></PostProcessVolume></Object>)");
    const auto picture = [](const char* name) {
        return Engine::Assets::Load<Engine::Texture>(std::string("pictures#") + name);
    };
    const auto tovraskCompose = composer->GetComponent<TovraskCompose>();
    tovraskCompose->SetTexture(2, picture("B"));
    // The index counts from 0, so 2 is the third picture, while texture1 in the markup is the
    // first. Both 4 and -1 are outside the four places and must be ignored.
    tovraskCompose->SetTexture(4, picture("A"));
    tovraskCompose->SetTexture(-1, picture("A"));
    tovraskCompose->SetPlayerCount(3);
    // The pictures and the count are looked at after a frame, by which time the composer must have
    // passed them on.
    Step();
    const Compose& compose = *composer->GetComponent<Engine::PostProcessVolume>()->Find<Compose>();
    EXPECT_EQ(compose.ImageCount, 3);
    EXPECT_THAT(compose.images, testing::ElementsAre(picture("A"), nullptr, picture("B"), nullptr));
    // The players' pictures are smoothed already.
    EXPECT_FALSE(
        composer->GetComponent<Engine::PostProcessVolume>()->Find<Engine::Antialiasing>()->isEnabled);
}

} // namespace
