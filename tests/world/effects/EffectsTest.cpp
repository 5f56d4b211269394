#include "engine/render/material/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "support/TrackTest.h"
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
    shake->Transform().SetLocalPosition(home);
    shake->Shake(0.5f);
    float farthest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        farthest = std::max(farthest, glm::distance(shake->Transform().LocalPosition(), home));
    }
    EXPECT_GT(farthest, 1);
    RunFor(0.3);
    EXPECT_FALSE(shake->IsShaking);
    EXPECT_EQ(shake->Transform().LocalPosition(), home);
}

TEST_F(SceneryEffects, ATextureScrollsUnlessItsShaderDoes) {
    WriteContent("Scroller.shader", "uniform vec4 _ScrollUV;\n#pragma vertex\n#pragma fragment\n");
    for (const bool byShader : {false, true}) {
        const auto object =
            LoadObjects(fmt::format(R"(<Object><MeshRenderer><material><Material shader="{}"/></material>
            </MeshRenderer><ScrollingUVs uvAnimationRate="2 0"/></Object>)",
                                    byShader ? "Scroller" : "shaders/Unlit"));
        Step(30);
        const Engine::Material& material = *object->GetComponent<Engine::Renderer>()->SharedMaterial();
        EXPECT_NEAR(material.GetTextureOffset("_MainTex").x, byShader ? 0 : 1, 0.01);
        EXPECT_EQ(material.GetVector("_ScrollUV").x, byShader ? 2 : 0);
    }
}

TEST_F(SceneryEffects, BarsMoveToTheSong) {
    const auto root = LoadObjects(R"(<Object template="world/LevelScene">
        <TransitionHub GroundMaterial="worlds/world0/looks#Ground"/>
        <Object name="Bars"><SpectogramSignal AddToLog="1" ScaleLog="10"/><SpectogramBand spectogramSignal="." range="0 1"/>
          <SpectogramObjects Signal="." Template="Bar"/><Object name="Bar"/></Object></Object>)");
    const auto bars = root->Transform().Find("Bars");
    Step();
    ASSERT_EQ(bars->ChildCount(), 62);
    EXPECT_EQ(bars->Child(10).LocalPosition(), glm::vec3(20, 0, 0));

    root->GetComponent<LevelSceneRoot>()->SetMusicHandler(PlaySong());
    RunFor(2);
    const std::span<const float> levels = bars->Owner().GetComponent<SpectogramSignal>()->Levels();
    EXPECT_GT(std::ranges::max(levels), 1.01f);
    EXPECT_EQ(bars->Owner().GetComponent<SpectogramBand>()->Value(), std::ranges::max(levels));
    EXPECT_EQ(bars->Child(10).LocalPosition(), glm::vec3(20, 5 * levels[10], 0));
}

} // namespace
