/*
 * Checks how values move over time, from a single tween and a smoothed vector to named channels
 * that run side by side. The channel tests set the time by hand and update once for each moment,
 * so each expected value can be worked out exactly. Timeouts write to a shared trace when they
 * complete.
 */
#include "framework/tween/Tween.h"
#include "framework/tween/EasyAnimate.h"
#include "framework/tween/Smoothing.h"

#include <gmock/gmock.h>

namespace Vornhalt {
namespace {

TEST(Tweens, ReachTheEndAlsoWithoutADuration) {
    // Each case runs from 0 to 10, starting at time 5. With a duration of 2, time 6 is halfway and
    // gives 5. Time 4, before the start, gives the end value and counts as completed, as does a
    // duration of 0.
    const struct {
        double duration, time;
        float value;
        bool isCompleted;
    } cases[] = {{2, 5, 0, false}, {2, 6, 5, false}, {2, 7, 10, true}, {2, 4, 10, true}, {0, 5, 10, true}};
    Tween tween;
    for (const auto& [duration, time, value, isCompleted] : cases) {
        tween.Start(0, 10, 5, duration);
        EXPECT_EQ(tween.Update(time), value) << time;
        EXPECT_EQ(tween.IsCompleted(), isCompleted) << time;
    }
}

TEST(Tweens, SmoothingGivesTheStepAndNotThePosition) {
    Smoothing smoothing;
    smoothing.SetTarget({1, 0});
    smoothing.UpdateSmoothing(0.1f);
    EXPECT_NEAR(smoothing.Current().x, 0.98, 1e-5);
    // The same step comes again. A position would have moved closer to 1, to about 0.9996.
    smoothing.UpdateSmoothing(0.1f);
    EXPECT_NEAR(smoothing.Current().x, 0.98, 1e-5);
}

class NamedAnimations : public testing::Test {
protected:
    void UpdateAt(float time) {
        now = time;
        animate.Update();
    }

    Action Note(std::string text) {
        return [this, text] { trace += text; };
    }

    // Declared before the animation, whose clock reads it, so that it has its value first.
    float now = 0;
    EasyAnimate animate{[this] { return now; }};
    std::string trace;
};

TEST_F(NamedAnimations, SoloHoldsTheOthersWhereTheyStand) {
    float value = 0;
    const auto rise = std::make_shared<EasyAnimate::State<float>>();
    rise->endValue = rise->duration = 8;
    rise->interpolator = [](float from, float to, float t) { return Engine::Lerp(from, to, t); };
    rise->setter = [&value](float current) { value = current; };
    animate.Set("rise", rise);
    UpdateAt(2);
    animate.Timeout("wait", 3, Note("waited"));
    // Holds rise at 2 until the wait ends at 5. It then goes on from there, giving 3 at time 6,
    // instead of jumping to where it would have been.
    animate.Solo("wait");

    for (const auto& [time, expected] : {std::pair{4, 2}, {5, 2}, {6, 3}, {20, 8}}) {
        UpdateAt(time);
        EXPECT_EQ(value, expected) << time;
    }
    EXPECT_EQ(trace, "waited");
    EXPECT_FALSE(animate.IsAnimating());
}

TEST_F(NamedAnimations, CompletionMayStopAndStartChannels) {
    animate.Timeout("a", 0, Note("a"));
    animate.Timeout("b", 0, Note("b"));
    animate.Timeout("c", 0, Note("c"));
    // Channels update from the last to the first, so d runs while a, b and c are still waiting. It
    // drops a, completes b early and leaves c to run; its own replacement waits for the next
    // update.
    animate.Timeout("d", 0, [this] {
        animate.Stop("a");
        animate.Complete("b");
        animate.Timeout("d", 0, Note("again"));
    });
    UpdateAt(0);
    EXPECT_EQ(trace, "bc");
    UpdateAt(0);
    EXPECT_EQ(trace, "bcagain");
}

TEST_F(NamedAnimations, ChannelKeepsItsPlaceAndItsType) {
    animate.Timeout("a", 1, Note("replaced"));
    animate.Timeout("b", 1, Note("b"));
    animate.Timeout("a", 1, Note("a"));
    animate.SetIfVacant("a", std::make_shared<EasyAnimate::State<int>>());
    // The throw also shows that SetIfVacant left the timeout in place, since an int state would
    // have been returned.
    EXPECT_THROW(animate.Get<EasyAnimate::State<int>>("a"), std::logic_error);
    EXPECT_EQ(animate.Get<EasyAnimate::State<int>>("none"), nullptr);
    animate.CompleteAll();
    EXPECT_EQ(trace, "ab");
    EXPECT_FALSE(animate.Complete("a"));
}

} // namespace
} // namespace Vornhalt
