/*
 * Checks how finger and mouse events become the list of touches that a game reads, one update at a
 * time. After plays its events in a single update and writes the resulting list as text, so the
 * successive calls in a test are successive updates, and a call without events shows what was held
 * over.
 */
#include "engine/input/Input.h"
#include "support/InputEvents.h"

#include <fmt/format.h>

namespace {

using namespace Engine;
using namespace Testing;
using enum FingerEvent::Kind;

class Touches : public EngineTest {
protected:
    // Writes each touch as "id phase x,y;" in the order of the list, with "mouse " in front of one
    // made by the mouse.
    template <class... Events>
    std::string After(Events... events) {
        Play(*this, events...);
        std::string text;
        for (const Touch& touch : Input::Touches())
            text += fmt::format("{}{} {} {},{};", touch.isMouse ? "mouse " : "", touch.fingerId,
                                EnumName(touch.phase), touch.position.x, touch.position.y);
        return text;
    }
};

TEST_F(Touches, GoThroughTheirPhasesAndReuseTheLowestId) {
    EXPECT_EQ(After(FingerEvent{700, Down, {1, 2}}), "0 Began 1,2;");
    EXPECT_EQ(After(FingerEvent{900, Down, {5, 5}}), "0 Stationary 1,2;1 Began 5,5;");
    EXPECT_EQ(After(FingerEvent{700, Move, {4, 2}}), "0 Moved 4,2;1 Stationary 5,5;");
    EXPECT_EQ(Input::Touches()[0].delta, glm::vec2(3, 0));
    // The ended touch keeps id 0 for this update, so the finger that lands again at once gets 2.
    EXPECT_EQ(After(FingerEvent{700, Up, {4, 3}}, FingerEvent{700, Down, {8, 8}}),
              "0 Ended 4,3;1 Stationary 5,5;2 Began 8,8;");
    // Now 0 is free again and is the lowest. The new touch still goes to the end of the list,
    // which is not sorted by id.
    EXPECT_EQ(After(FingerEvent{1, Down, {9, 9}}), "1 Stationary 5,5;2 Stationary 8,8;0 Began 9,9;");
}

TEST_F(Touches, ATapInsideOneUpdateBeginsThenEnds) {
    EXPECT_EQ(After(FingerEvent{3, Down, {1, 1}}, FingerEvent{3, Up, {2, 2}}), "0 Began 1,1;");
    // The position of the lift is held back along with its phase.
    EXPECT_EQ(After(), "0 Ended 2,2;");
    EXPECT_EQ(After(), "");
}

TEST_F(Touches, TheMouseBeginsInJustTheUpdatesInWhichItsButtonGoesDown) {
    const MouseButtonEvent press{MouseButton::Left, true, {6, 7}}, release{MouseButton::Left, false, {6, 7}};
    // The changes are spread out, one for each update: Began, Ended, Began. The button's own state
    // keeps in step with the touch.
    EXPECT_EQ(After(press, release, press), "mouse 0 Began 6,7;");
    EXPECT_TRUE(Input::State(MouseButton::Left).down);
    EXPECT_EQ(After(), "mouse 0 Ended 6,7;");
    EXPECT_TRUE(Input::State(MouseButton::Left).up);
    EXPECT_EQ(After(), "mouse 0 Began 6,7;");
    EXPECT_TRUE(Input::State(MouseButton::Left).down);
    EXPECT_EQ(After(MouseMoveEvent{{8, 7}}, MouseButtonEvent{MouseButton::Right, true, {8, 7}}),
              "mouse 0 Moved 8,7;");
}

TEST_F(Touches, LosingTheFocusCancelsThemAndReleasesKeys) {
    After(FingerEvent{3, Down, {1, 1}}, MouseButtonEvent{MouseButton::Left, true, {2, 2}}, Press(Key::F3));
    // The mouse draws its id from the same numbers as the fingers, here the next free one.
    EXPECT_EQ(After(FocusEvent{false}), "0 Canceled 1,1;mouse 1 Canceled 2,2;");
    EXPECT_TRUE(Input::State(Key::F3).up);
    // The finger's real lift comes after its touch was cancelled, and must not bring it back.
    EXPECT_EQ(After(FingerEvent{3, Up, {1, 1}}), "");
}

} // namespace
