/*
 * Calls the beat-driven components by hand with a time and the length of a beat, and checks the
 * poses that result. The times are not steps of a running game, so a pose has to follow from the
 * time alone.
 */
#include "audio/visuals/BeatAnimators.h"

#include "support/EngineTest.h"
#include "support/Matchers.h"

namespace Vornhalt {
namespace {

using BeatAnimatorsTest = Testing::EngineTest;
using Testing::IsNear;

TEST_F(BeatAnimatorsTest, RepeatWithTheBeatAndPassOverPartsWithoutATimeScale) {
    const auto object = LoadObjects(R"(<Object name="Piston">
        <ScaleOnBeat OnScale="3" OffScale="1"/>
        <AnimateToBeat movingParts="Head, Still" TimeScales="0.5" tween="0 0, 1 1">
          <In><Pose/></In><Out><Pose position="0 8 0"/></Out>
        </AnimateToBeat>
        <Object name="Head"/><Object name="Still"/></Object>)");
    Step();
    // A beat is 0.5 s. The scale falls from 3 to 1 within it: 10.125 s is a quarter in, so 3 - 2 *
    // 0.25 = 2.5. The time scale 0.5 stretches the movement to two beats, so 10.75 s is at three
    // quarters of 8, which is 6.
    const struct {
        double time;
        float scale, height;
    } cases[] = {{0.5, 3, 4}, {10, 3, 0}, {10.125, 2.5, 1}, {10.75, 2, 6}};
    for (const auto& [time, scale, height] : cases) {
        for (const Ref<UpdateListener>& listener : object->GetComponents<UpdateListener>())
            listener->UpdateGame(time, 0.5f);
        EXPECT_THAT(object->Transform().LocalScale(), IsNear(glm::vec3(scale))) << time;
        EXPECT_THAT(object->Transform().Find("Head")->LocalPosition(), IsNear({0, height, 0})) << time;
    }
}

} // namespace
} // namespace Vornhalt
