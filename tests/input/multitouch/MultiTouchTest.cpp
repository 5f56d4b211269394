/*
 * Sends finger and mouse events through the input cameras and checks which box listeners hear of
 * them, and in what order. Each finger on the screen gets a session, which remembers the listeners
 * it has met until it is lifted. The fixture's listeners write what they hear into one list, which
 * the tests empty after each step. The last test reads a mouse button through the same kind of
 * session, without any box.
 */
#include "input/multitouch/MultiTouch.h"
#include "engine/host/HostEvent.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/SceneObject.h"
#include "support/InputEvents.h"

namespace Vornhalt::MultiTouch {
namespace {

using Finger = Engine::FingerEvent;
using testing::ElementsAre;
using testing::IsEmpty;

/// Two boxes ten units in front of a camera, and what their listeners hear.
class MultiTouchTest : public Testing::EngineTest {
public:
    MultiTouchTest() {
        // The middle of this screen, (100, 50), looks straight ahead between the boxes, which span
        // x from -4 to -2 and from 2 to 4, so a finger there touches neither.
        host.screen.size = {200, 100};
        camera = LoadObjects(R"(<Object name="Eye"><Camera/><InputCamera/><InputUpdater/></Object>)")
                     ->GetComponent<Engine::Camera>();
        left = Box("Left", "-3 0 10");
        right = Box("Right", "3 0 10");
    }

    Ref<InputListener> Box(const std::string& name, std::string_view position) {
        const auto listener =
            LoadObjects(fmt::format(R"(<Object name="{}" position="{}"><BoxCollider size="2 2 2"/>
                                                           <InputListener/></Object>)",
                                    name, position))
                ->GetComponent<InputListener>();
        // The inner handler keeps only a view of the word, so it must be given text that outlives
        // the listener, such as the literals below.
        const auto hear = [this, name](std::string_view what) {
            return InputListener::InputHandler([this, name, what](FingerSession& finger) {
                // This is the number of the session, not that of the host's finger: finger 7 is
                // heard as 0 when it is the first one down.
                heard.push_back(fmt::format("{} {} {}", name, what, finger.fingerID));
            });
        };
        listener->onPressed = hear("pressed");
        listener->onSlideIn = hear("in");
        listener->onSlideOut = hear("out");
        listener->onReleaseInside = hear("released inside");
        listener->onReleaseOutside = hear("released outside");
        return listener;
    }

    // Projects the box's centre through the main camera, so the tests need no pixel positions that
    // depend on its field of view.
    glm::vec2 On(const Ref<InputListener>& listener) const {
        return glm::vec2(camera->WorldToScreenPoint(listener->Transform().Position()));
    }

    // Empties the list as it returns it, so each check sees only what happened since the previous
    // one.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    Ref<Engine::Camera> camera;
    Ref<InputListener> left;
    Ref<InputListener> right;
    std::vector<std::string> heard;
};

TEST_F(MultiTouchTest, AFingerFromEmptySpaceSlidesInAndIsReleasedInsideOnly) {
    Play(*this, Finger{7, Finger::Kind::Down, {100, 50}});
    EXPECT_THAT(Heard(), IsEmpty());
    Play(*this, Finger{7, Finger::Kind::Move, On(left)});
    EXPECT_THAT(Heard(), ElementsAre("Left in 0"));
    // Standing still says nothing.
    Step(3);
    EXPECT_THAT(Heard(), IsEmpty());
    Play(*this, Finger{7, Finger::Kind::Up, On(left)});
    // The box was never pressed, as the finger came down beside it. Being over the box at the lift
    // is enough for a release inside.
    EXPECT_THAT(Heard(), ElementsAre("Left released inside 0"));
    // Both sides have to let go: the listener forgets the finger, and the session becomes
    // inactive.
    EXPECT_THAT(left->associatedFingers, IsEmpty());
    EXPECT_FALSE(InputCameraManager::allFingersessions()[0].isActive);
}

TEST_F(MultiTouchTest, AFingerLiftedElsewhereSlidesOutAndIsReleasedOutside) {
    // The second finger rests on empty space for the whole test. It must stay silent and leave
    // session 0 undisturbed.
    Play(*this, Finger{1, Finger::Kind::Down, On(left)}, Finger{2, Finger::Kind::Down, {100, 90}});
    EXPECT_THAT(Heard(), ElementsAre("Left pressed 0"));
    Play(*this, Finger{1, Finger::Kind::Move, On(right)});
    // The box being entered hears of the finger before the one being left.
    EXPECT_THAT(Heard(), ElementsAre("Right in 0", "Left out 0"));
    Play(*this, Finger{1, Finger::Kind::Move, {100, 10}});
    EXPECT_THAT(Heard(), ElementsAre("Right out 0"));
    Play(*this, Finger{1, Finger::Kind::Up, {100, 10}});
    // Sliding out does not end a box's interest: each box the finger has met is told of the lift,
    // here in the reverse of the order they were met.
    EXPECT_THAT(Heard(), ElementsAre("Right released outside 0", "Left released outside 0"));
    EXPECT_THAT(InputCameraManager::allFingersessions()[0].uiItems, IsEmpty());
}

TEST_F(MultiTouchTest, TheCameraOfGreaterDepthWins) {
    // The inner box lies at z -20 + 12 = -8, behind the main camera, so only the camera of its own
    // object can reach it. That camera has the greater depth and is asked first.
    const auto front = LoadObjects(R"(<Object name="Near" position="0 0 -20"><Camera depth="2"/><InputCamera/>
                                        <Object name="Box" position="-3 0 12"><BoxCollider size="2 2 2"/>
                                          <InputListener/></Object></Object>)");
    const auto near = front->Transform().Find("Box")->Owner().GetComponent<InputListener>();
    bool pressed = false;
    near->onPressed = [&pressed](FingerSession&) { pressed = true; };
    Play(*this, Finger{1, Finger::Kind::Down, On(left)});
    EXPECT_TRUE(pressed);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(InputCameraManager::allFingersessions()[0].ToString(), "[phase=Began True 0]");

    // Without its camera, the near box is out of reach: the box behind it is released inside, though it was
    // never pressed, and the near box outside.
    bool releasedOutside = false;
    near->onReleaseOutside = [&releasedOutside](FingerSession&) { releasedOutside = true; };
    front->GetComponent<Engine::Camera>()->SetEnabled(false);
    Play(*this, Finger{1, Finger::Kind::Up, On(left)}, Finger{3, Finger::Kind::Down, On(left)});
    // Finger 3 comes down in the same update in which finger 1 lifts, so session 0 is not yet free
    // and the new finger gets session 1.
    EXPECT_THAT(Heard(), ElementsAre("Left released inside 0", "Left pressed 1"));
    EXPECT_TRUE(releasedOutside);
}

TEST_F(MultiTouchTest, AMouseButtonStandsInForAFinger) {
    MouseEmulatedFingerSession mouse(1);
    EXPECT_EQ(mouse.fingerID, 100);
    using Button = Engine::MouseButtonEvent;
    // The updater takes the mouse's change in each update.
    Play(*this, Engine::MouseMoveEvent{{30, 40}});
    // With no button held, the emulated finger rests in Ended, so a mere mouse move starts
    // nothing.
    EXPECT_EQ(mouse.phase(), Engine::TouchPhase::Ended);
    Play(*this, Button{Engine::MouseButton::Right, true, {30, 40}});
    EXPECT_EQ(mouse.phase(), Engine::TouchPhase::Began);
    Play(*this, Engine::MouseMoveEvent{{50, 45}});
    EXPECT_EQ(mouse.phase(), Engine::TouchPhase::Moved);
    EXPECT_EQ(mouse.GetPosition(), glm::vec2(50, 45));
    // The change since the last update: (50, 45) - (30, 40) = (20, 5).
    EXPECT_EQ(mouse.GetDeltaPosition(), glm::vec2(20, 5));
    Play(*this, Button{Engine::MouseButton::Right, false, {50, 45}});
    EXPECT_EQ(mouse.phase(), Engine::TouchPhase::Ended);
}

} // namespace
} // namespace Vornhalt::MultiTouch
