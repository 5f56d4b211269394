/*
 * Runs scenery effects for a number of frames and reads back what they wrote: positions,
 * rotations, material values and one global shader value. The simpler tests need only an object or
 * two, built in code or from markup. The two spectrum tests load a level scene and hand its root a
 * song, because the bars and the array take their values from a signal that follows the music.
 */
#include "engine/render/camera/Camera.h"
#include "engine/render/material/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/render/texture/Texture.h"
#include "support/Matchers.h"
#include "support/TrackTest.h"
#include "world/effects/MaterialDrivers.h"
#include "world/effects/SpectogramSignal.h"
#include "world/effects/SpectogramVisuals.h"
#include "world/effects/TransformShake.h"
#include "world/level/LevelSceneRoot.h"

namespace {

using namespace Vornhalt;

using SceneryEffects = Testing::TrackTest;

TEST_F(SceneryEffects, AShakeSettlesWhereItBegan) {
    const auto shake = Add<TransformShake>();
    Step();
    const glm::vec3 home{1, 2, 3};
    // Home is set after a first frame and away from the origin, so an effect that went back to the
    // origin or to the place of its first frame would fail.
    shake->Transform().SetLocalPosition(home);
    shake->Shake(0.5f);
    float farthest = 0;
    // Thirty frames are half a second, the length of the shake. The largest distance is kept
    // because a single frame may happen to lie close to home.
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        farthest = std::max(farthest, glm::distance(shake->Transform().LocalPosition(), home));
    }
    EXPECT_GT(farthest, 1);
    RunFor(0.3);
    EXPECT_FALSE(shake->IsShaking);
    // The comparison is exact, so the effect has to put the position back and not merely fade out
    // near it.
    EXPECT_EQ(shake->Transform().LocalPosition(), home);
}

TEST_F(SceneryEffects, ATextureScrollsUnlessItsShaderDoes) {
    // The uniform _ScrollUV is what sets this shader apart: with it the rate goes to the shader,
    // without it the texture offset is moved.
    WriteContent("Scroller.shader", "uniform vec4 _ScrollUV;\n#pragma vertex\n#pragma fragment\n");
    for (const bool byShader : {false, true}) {
        const auto object =
            LoadObjects(fmt::format(R"(<Object><MeshRenderer><material><Material shader="{}"/></material>
            </MeshRenderer><ScrollingUVs uvAnimationRate="2 0"/></Object>)",
                                    byShader ? "Scroller" : "shaders/Unlit"));
        Step(30);
        const Engine::Material& material = *object->GetComponent<Engine::Renderer>()->SharedMaterial();
        // At a rate of 2 a second, 30 frames give 2 * 0.5 = 1. With the scrolling shader the
        // offset stays 0 and the rate itself, 2, arrives in _ScrollUV.
        EXPECT_NEAR(material.GetTextureOffset("_MainTex").x, byShader ? 0 : 1, 0.01);
        EXPECT_EQ(material.GetVector("_ScrollUV").x, byShader ? 2 : 0);
    }
}

TEST_F(SceneryEffects, ShadersAreGivenATwentiethOfTheSecondsAndStartOverAfterFiveMinutes) {
    Add<ShaderTime>();
    const auto shaderTime = [] { return Engine::GlobalShaderValues().GetFloat(ShaderTime::uniformName); };
    // 400 frames of 0.25 s are 100 s, and a twentieth of that is 5.
    Step(400, 0.25);
    EXPECT_NEAR(shaderTime(), 5, 0.01);
    // 1199 frames in all make 299.75 s, the last step before the restart at 300.
    Step(799, 0.25);
    EXPECT_NEAR(shaderTime(), 299.75f / 20, 0.01);
    // Two more frames pass 300 s, so the value is close to zero again. The tolerance of 0.01
    // stands for 0.2 s.
    Step(2, 0.25);
    EXPECT_NEAR(shaderTime(), 0.23f / 20, 0.01);
}

TEST_F(SceneryEffects, BarsMoveToTheSong) {
    const auto root = LoadObjects(R"(<Object template="world/LevelScene">
        <TransitionHub GroundMaterial="worlds/world0/looks#Ground"/>
        <Object name="Bars"><SpectogramSignal AddToLog="1" ScaleLog="10"/><SpectogramBand spectogramSignal="." range="0 1"/>
          <SpectogramObjects Signal="." Template="Bar"/><Object name="Bar"/></Object></Object>)");
    const auto bars = root->Transform().Find("Bars");
    Step();
    // An assertion, because the tenth child is read next. Bars stand 2 apart, which puts number 10
    // at x = 20, and they lie at height 0 until there is music.
    ASSERT_EQ(bars->ChildCount(), 62);
    EXPECT_EQ(bars->Child(10).LocalPosition(), glm::vec3(20, 0, 0));

    root->GetComponent<LevelSceneRoot>()->SetMusicHandler(PlaySong());
    RunFor(2);
    const std::span<const float> levels = bars->Owner().GetComponent<SpectogramSignal>()->Levels();
    // Levels may exceed 1. Asking for a loud one also keeps the comparisons below from passing on
    // silence.
    EXPECT_GT(std::ranges::max(levels), 1.01f);
    // The band's range of 0 to 1 takes in the whole spectrum, so its value is the loudest level.
    EXPECT_EQ(bars->Owner().GetComponent<SpectogramBand>()->Value(), std::ranges::max(levels));
    EXPECT_EQ(bars->Child(10).LocalPosition(), glm::vec3(20, 5 * levels[10], 0));
}

TEST_F(SceneryEffects, FollowersTurnWithWhatTheyFollow) {
    const auto root = LoadObjects(R"(<Object>
        <Object name="Leader" rotation="10 20 30"/>
        <Object name="Mirror"><FollowLocalRotatation follow="../Leader"/></Object>
        <Object name="Eye" tag="MainCamera" rotation="0 45 0"><Camera fieldOfView="80"/></Object>
        <Object name="Twin"><RotateWithMainCamera followFOV="true"/><Object><Camera fieldOfView="50"/></Object></Object>
      </Object>)");
    const auto find = [&](const char* name) { return root->Transform().Find(name); };
    Step();
    // The mirror keeps x and y and negates z: 30 becomes -30, which reads as 330.
    EXPECT_THAT(find("Mirror")->LocalEulerAngles(), Testing::IsWithin(0.01f, glm::vec3(10, 20, 330)));
    const Engine::Camera& twin = *find("Twin")->Owner().GetComponentInChildren<Engine::Camera>();
    EXPECT_THAT(Engine::ToEuler(twin.Transform().Rotation()), Testing::IsWithin(0.01f, glm::vec3(0, 45, 0)));
    EXPECT_EQ(twin.fieldOfView, 80);

    find("Eye")->SetRotation(Engine::FromEuler({0, 90, 0}));
    Step();
    // With the main camera switched off, the twin has to keep the 90 degrees it took over in the
    // frame before.
    find("Eye")->Owner().SetActive(false);
    Step();
    EXPECT_THAT(Engine::ToEuler(twin.Transform().Rotation()), Testing::IsWithin(0.01f, glm::vec3(0, 90, 0)));
}

TEST_F(SceneryEffects, ASpectrumArrayMirrorsTheLevelsAboutItsMiddleAndPassesOnItsWaves) {
    const auto root = LoadObjects(R"(<Object template="world/LevelScene">
        <TransitionHub GroundMaterial="worlds/world0/looks#Ground"/>
        <Object name="Array"><SpectogramSignal AddToLog="1" ScaleLog="10"/>
          <MeshRenderer><material><Material shader="shaders/Unlit"/></material></MeshRenderer>
          <SpectogramArray Signal="."><Waves><W Length="2" Offset="0.5" Speed="3" Size="4"/><W Size="1"/></Waves>
          </SpectogramArray></Object></Object>)");
    root->GetComponent<LevelSceneRoot>()->SetMusicHandler(PlaySong());
    RunFor(2);
    const auto array = root->Transform().Find("Array");
    const std::span<const float> levels = array->Owner().GetComponent<SpectogramSignal>()->Levels();
    ASSERT_EQ(levels.size(), 64u);
    const Engine::Material& material = *array->Owner().GetComponent<Engine::Renderer>()->SharedMaterial();
    const std::span<const std::uint8_t> texels = material.GetTexture("_Spectogram")->EditPixels();
    ASSERT_EQ(texels.size(), 128u * 4);
    const auto red = [&](int texel) { return texels[texel * 4]; };
    // Levels can be greater than 1, so they are clamped before being scaled to a byte; 1.2 gives
    // 255.
    const auto byte = [](float level) {
        return Engine::ToInt<std::uint8_t>(std::clamp(level, 0.f, 1.f) * 255);
    };
    // The level is the distance from texel 63: texel 60 shows level 3 and texel 126 level 63.
    // Texel 127 would need level 64, one past the end, and repeats the last.
    const struct {
        int texel, level;
    } cases[] = {{63, 0}, {62, 1}, {64, 1}, {60, 3}, {0, 63}, {126, 63}, {127, 63}};
    for (const auto& [texel, level] : cases)
        EXPECT_EQ(red(texel), byte(levels[level])) << texel;
    // Without some sound the bytes above would all be zero and would match whatever the order.
    EXPECT_TRUE(std::ranges::any_of(levels, [](float level) { return level > 0.05f; }));
    EXPECT_EQ(texels[1], 1);
    // Length, Offset, Speed and Size fill x, y, z and w. Values left out are 0, and so is the
    // whole vector of a wave that is not listed.
    EXPECT_EQ(material.GetVector("_Wave0"), glm::vec4(2, 0.5f, 3, 4));
    EXPECT_EQ(material.GetVector("_Wave1"), glm::vec4(0, 0, 0, 1));
    EXPECT_EQ(material.GetVector("_Wave2"), glm::vec4(0));
}

} // namespace
