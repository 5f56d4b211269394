/*
 * Builds one small world of sky, land, road, solid shapes, a line and a trail, and draws it at
 * each quality level. The constructor writes the materials and meshes, loads the scene that refers
 * to them, and then moves the spark for a while so that its trail has a shape. One test checks
 * that drawing the same frame again gives the same picture without new objects. The other, which
 * GoogleTest skips unless asked, prints what a frame costs.
 */
#include "engine/render/draw/Graphics.h"
#include "engine/render/material/Material.h"
#include "engine/render/renderers/TrailRenderer.h"
#include "engine/render/texture/RenderTexture.h"
#include "support/EngineTest.h"
#include "support/FrameCost.h"
#include "support/Pictures.h"

namespace {

using namespace Engine;

// Each mesh gathers many shapes under one material, which keeps the draw calls few. Repeats happen
// within the mesh: the torus with count 5 and a step of 20 stands at z = 18, 38, 58, 78 and 98.
// Names here are what the scene below refers to after "art#", so a change has to be made in both.
constexpr std::string_view art = R"(<Assets>
  <Material name="Sky" shader="shaders/Sky">
    <properties _Zenith="#06061e" _Horizon="#5a2a78" _Nadir="#5a2a78" _Sharpness="5"
                _SunDirection="0.3 0.12 1" _SunColor="#ff7040 1.3" _SunSize="0.07"/>
  </Material>
  <Material name="Rock" shader="shaders/Lit"><properties _RimColor="#204060"/></Material>
  <Material name="Crystal" shader="shaders/Lit"><properties _Glow="0.8" _RimColor="#80ffff"/></Material>
  <Material name="Neon" shader="shaders/Unlit"/>
  <Material name="Beam" shader="shaders/Glow"/>
  <Mesh name="Land">
    <shapes>
      <Quad size="160 160" columns="32" rows="32" rotation="90 0 0" position="0 -2 70" roughness="1.5 1.5 2.5"
            roughnessScale="9" color="#504880"/>
      <Cylinder radius="9" topRadius="0" height="20" segments="5" roughness="2" roughnessScale="5" mirror="X"
                gradient="0 #303060, 1 #d0a0ff" position="26 7 30" count="5" stepPosition="1 0 20"/>
    </shapes>
  </Mesh>
  <Mesh name="Road">
    <shapes>
      <Box size="6 0.2 150" position="0 0 70" color="#14142c"/>
      <Box size="0.12 0.25 150" position="3 0 70" color="#20e0ff" mirror="X"/>
      <Torus radius="6" thickness="0.25" segments="6" sides="4" rotation="90 0 0" position="0 2 18" color="#ff40c0"
             count="5" stepPosition="0 0 20"/>
    </shapes>
  </Mesh>
  <Mesh name="Things">
    <shapes>
      <Sphere radius="0.9" segments="24" rings="12" position="-5 1.2 6" color="#e06030"/>
      <Lathe profile="0 -1, 0.7 0, 0 1.6" segments="6" flat="true" position="5 1.4 6" gradient="0 #0040c0, 1 #40ffe0"/>
      <Ring radius="1" innerRadius="0.8" segments="32" position="1.5 0.15 7" color="#ffe040"/>
      <Extrusion outline="0 1.4, 1 -0.6, 0 -0.2, -1 -0.6" depth="0.25" taper="0.6" rotation="-90 180 0"
                 position="0 0.7 2" color="#8090c0"/>
    </shapes>
  </Mesh>
</Assets>)";

// The constructor moves the object that LoadObjects returns and takes it for the Spark, so the
// order of the objects matters.
constexpr std::string_view scene = R"(
  <Object name="Spark"><TrailRenderer material="art#Beam" startWidth="0.7" endWidth="0" gradient="0 #ffa020, 1 #ff202000"/></Object>
  <Object name="Camera" position="0 3 -3" rotation="6 0 0">
    <Camera fieldOfView="65" farClip="150"/>
    <PostProcessVolume><effects><Antialiasing/><Bloom intensity="0.13" diffusion="8"/><Vignette/></effects></PostProcessVolume>
    <Environment sky="art#Sky" ambientLight="#202040" fog="true" fogColor="#5a2a78" fogStartDistance="10" fogEndDistance="140"/>
  </Object>
  <Object rotation="25 -140 0"><Light color="#ff9070"/></Object>
  <Object rotation="50 40 0"><Light color="#6080ff" intensity="0.6"/></Object>
  <Object><MeshFilter mesh="art#Land"/><MeshRenderer material="art#Rock"/></Object>
  <Object><MeshFilter mesh="art#Road"/><MeshRenderer material="art#Neon"/></Object>
  <Object><MeshFilter mesh="art#Things"/><MeshRenderer material="art#Crystal"/></Object>
  <Object><LineRenderer material="art#Beam" color="#40ff80" startWidth="0.5" endWidth="0.5"
                        positions="-1.5 0.4 3, -1.5 0.4 10, 0 0.4 16, 0 0.4 60"/></Object>)";

/// A small world that uses all the standard shaders, to be looked at and to be timed.
class Showcase : public Testing::EngineTest {
public:
    Showcase() {
        // The scene names materials and meshes of art.xml, so that file has to be there before it
        // loads.
        WriteContent("art.xml", art);
        const Ref<SceneObject> spark = LoadObjects(scene);
        // The spark runs along a coil, 3 wide to each side and 1.5 up and down, from z = 16
        // towards the camera to about 7. That takes about 60 steps. Each move needs its own Step,
        // as the trail grows from the positions it sees in updates.
        for (float angle = 0; angle < 9; angle += 0.15f) {
            spark->Transform().SetPosition({3 * std::cos(angle), 3.5f + 1.5f * std::sin(angle), 16 - angle});
            Step();
        }
    }
};

TEST_F(Showcase, DrawsAtEveryQualityLevelAndMakesNothingInASteadyFrame) {
    for (int level = 0; level < std::ssize(Quality::Levels()); ++level) {
        Quality::Select(level);
        // The first picture at a level may still create what that level needs, so the objects are
        // counted after it. The name of the level goes into the name of the picture, which keeps
        // those of different levels apart.
        const Picture first = Testing::TakePicture("Showcase" + Quality::Current().name);
        const int objectCount = LiveObjectCount();
        // No Step comes between the two captures, so time stands still and every byte has to
        // match. A difference would mean that drawing itself changes some state.
        EXPECT_TRUE(Graphics::CaptureScreen().bytes == first.bytes);
        EXPECT_EQ(LiveObjectCount(), objectCount);
        // The count is that of the last frame drawn, the second capture. The limit is a ceiling
        // with room in it, not an exact number.
        EXPECT_LT(Graphics::LastCounts().drawCalls, 25);
    }
}

// A measurement, for --gtest_also_run_disabled_tests.
TEST_F(Showcase, DISABLED_PrintsTheCostOfAFrame) {
    // The reference pass has to be in the content before the first measurement. The cost of a
    // frame is also given as a number of such passes, which can be compared between machines
    // better than milliseconds.
    Testing::WriteReferencePass(content);
    for (int level = 0; level < std::ssize(Quality::Levels()); ++level) {
        Quality::Select(level);
        // Draw is timed without an update, so the numbers leave out the cost of scripts and of the
        // growing trail.
        const Testing::FrameCost cost = Testing::MeasureFrame([&] { runtime->Draw(); });
        fmt::print("{}: {:.1f} ms, {:.1f} passes of {:.2f} ms, {} draw calls\n", Quality::Current().name,
                   cost.milliseconds, cost.Passes(), cost.passMilliseconds, cost.drawCalls);
    }
}

} // namespace
