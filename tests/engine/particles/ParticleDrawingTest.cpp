/*
 * Draws three particle systems at once through an orthographic camera and compares nine pixels of
 * one picture with expected colours. A camera size of 20 on a 40 pixel high screen makes one unit
 * one pixel, so object positions read directly as picture coordinates.
 */
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace {

using namespace Engine;
using Testing::LooksLike;
using Testing::TakePicture;

using ParticleDrawing = Testing::EngineTest;

// The two spots start together and add up, 0.4 + 0.4 = 0.8 red over the blue background. Scale 2
// turns size 10 into a radius of 10, so (28, 28), about 11 from the centre, stays blue.
TEST_F(ParticleDrawing, SpotsAddUpRingsAreHollowAndStreaksTrailBehind) {
    host.screen.size = {120, 40};
    LoadObjects(R"(
      <Object position="60 20 -100"><Camera isOrthographic="true" orthographicSize="20" backgroundColor="#00f"/></Object>
      <Object position="20.5 20.5 0" rotation="0 90 0" scale="2">
        <ParticleSystem bursts="0 2" size="10" startColor="0.4 0 0"/>
      </Object>
      <Object position="60.5 20.5 0">
        <ParticleSystem material="materials/particles#Ring" bursts="0 1" size="40" sizeOverLife="0 0, 0.4 1"
                        startColor="#0f0" facing="Emitter"/>
      </Object>
      <Object position="85.5 20.5 0" rotation="0 90 0">
        <ParticleSystem material="materials/particles#Flake" bursts="0 1" shape="Cone" angle="0" speed="50" size="4"
                        facing="Velocity" stretch="0.4" space="World" colorOverLife="0 #f00, 0.4 #ff0"/>
      </Object>)");
    Step(30);
    const Picture picture = TakePicture();
    const struct {
        int x, y;
        Color color;
    } cases[] = {{20, 20, {0.8f, 0, 1}}, {20, 25, {0.2f, 0, 1}},   {28, 28, Color::blue},
                 {60, 20, Color::blue},  {42, 20, {0.3f, 1, 1}},   {95, 20, Color::yellow},
                 {95, 24, Color::blue},  {105, 20, Color::yellow}, {114, 20, Color::blue}};
    for (const auto& [x, y, color] : cases)
        EXPECT_THAT(picture.At(x, y), LooksLike(color, 0.05f)) << x << " " << y;
}

} // namespace
