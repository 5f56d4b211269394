/*
 * Sends simulated host events through the engine's update and checks what players make of them:
 * actions, axes, repeats, controllers changing hands, and bindings that are edited or captured.
 * Most tests call Play, which sends its events and runs an update, then read the state of that
 * update; Step runs further updates in which releases and repeats show. The fixture's two actions
 * and its two players are shared by all the tests, and the keyboard starts with the system player.
 */
#include "engine/input/InputMapping.h"

#include "engine/content/ContentFiles.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCapture.h"
#include "support/InputEvents.h"

namespace {

using namespace Engine;
using namespace Testing;

// These are the ids that the fixture's XML gives its two actions.
constexpr int fire = 0, steer = 7;

class Mapping : public EngineTest {
protected:
    Mapping() {
        // Steer has two poles. LeftStickX stands in both its pad lists, so one half of the stick
        // drives each pole. The repeat settings give the update numbers expected in
        // AHeldPoleRepeatsAfterItsDelay.
        LoadObjects(R"(<Object><InputManager repeatRate="10" repeatDelay="0.5"><actions>
            <Action id="0" name="Fire" category="2" keys="Space" pad="South, RightTrigger" mouse="Right"/>
            <Action id="7" name="Steer" category="2" keys="RightArrow" negativeKeys="LeftArrow"
                    pad="LeftStickX" negativePad="LeftStickX, DpadLeft"/>
        </actions></InputManager></Object>)");
        system = mapping.SystemPlayer();
        first = mapping.Player(0);
    }

    // Returns the host's number for the pad, which PadEvent needs, not the controller. The update
    // in between lets the engine meet the pad; its controller is then taken from the end of the
    // list, so pads have to be plugged in one at a time.
    int PlugInto(InputPlayer& player, PadInfo info = {}) {
        const int pad = host.Pads().Plug(info);
        Step();
        player.AddController(*controllers.All().back());
        return pad;
    }

    // Looks the map up afresh at each call, because AddMap replaces the one that the player had.
    std::shared_ptr<ControllerMap> Keys() const { return system->FindMap(ControllerType::Keyboard, 0, 2); }

    InputMapping& mapping = InputMapping::Current();
    Controllers& controllers = Controllers::Current();
    Ref<InputPlayer> system, first;
};

TEST_F(Mapping, AKeyTappedInsideOneUpdateGoesDownThenUpForItsHolderOnly) {
    // Both events fall in one update, which still reports the key as down and held; the release
    // waits for the next Step.
    Play(*this, Press(Key::Space), Release(Key::Space));
    EXPECT_TRUE(system->Action(fire).down && system->Action(fire).held && system->IsAnyActionHeld());
    EXPECT_FALSE(first->IsAnyActionHeld());
    EXPECT_EQ(controllers.Keyboard().LastActiveTime(), Time::Unscaled());
    Step();
    EXPECT_TRUE(system->Action(fire).up && !system->Action(fire).held);
    // Ids that belong to no action read as not held instead of failing.
    EXPECT_FALSE(system->Action(-1).held || system->Action(1000).held);
}

// However short, a press is seen in the update that it falls in, and its release in the next.
TEST_F(Mapping, APressReleasedInsideOneUpdateIsPressedInItForEveryKindOfInput) {
    using Finger = FingerEvent;
    const int pad = PlugInto(*first);
    // Asks for the last active controller when it is called, so it may be used only after the pad
    // has been moved.
    const auto padState = [this](PadElement element, Pole pole = Pole::Positive) {
        return first->LastActiveController()->State(static_cast<int>(element), pole);
    };
    // Canceled stands in for an empty list. No case expects it, so a missing touch fails the check
    // instead of being indexed.
    const auto phase = [] {
        return Input::Touches().empty() ? TouchPhase::Canceled : Input::Touches()[0].phase;
    };
    // Events in "before" get updates of their own, while those in "pressAndRelease" share one. The
    // two moves need a touch that is already down: it would otherwise be Began, not Moved, and its
    // delta of 95 - 5 = 90 could not be seen. The cases run on one fixture, so each has to end
    // with everything released.
    const struct {
        std::string_view kind;
        std::vector<HostEvent> before, pressAndRelease;
        std::function<bool()> isPressed, isReleased;
    } cases[] = {
        {"key",
         {},
         {Press(Key::A), Release(Key::A)},
         [] { return Input::State(Key::A).down; },
         [] { return Input::State(Key::A).up; }},
        {"mouse button",
         {},
         {MouseButtonEvent{MouseButton::Middle, true}, MouseButtonEvent{MouseButton::Middle, false}},
         [] { return Input::State(MouseButton::Middle).down; },
         [] { return Input::State(MouseButton::Middle).up; }},
        {"finger",
         {},
         {Finger{4, Finger::Kind::Down, {5, 5}}, Finger{4, Finger::Kind::Up, {5, 5}}},
         [&] { return phase() == TouchPhase::Began; },
         [&] { return phase() == TouchPhase::Ended; }},
        {"finger's move",
         {Finger{4, Finger::Kind::Down, {5, 5}}},
         {Finger{4, Finger::Kind::Move, {95, 5}}, Finger{4, Finger::Kind::Up, {95, 5}}},
         [&] { return phase() == TouchPhase::Moved && Input::Touches()[0].delta.x == 90; },
         [&] { return phase() == TouchPhase::Ended; }},
        {"mouse's drag",
         {MouseButtonEvent{MouseButton::Left, true, {5, 5}}},
         {MouseMoveEvent{{95, 5}}, MouseButtonEvent{MouseButton::Left, false, {95, 5}}},
         [&] { return phase() == TouchPhase::Moved && Input::Touches()[0].delta.x == 90; },
         [&] { return phase() == TouchPhase::Ended; }},
        {"pad button",
         {},
         {PadEvent{pad, PadElement::East, 1}, PadEvent{pad, PadElement::East, 0}},
         [&] { return padState(PadElement::East).down; },
         [&] { return padState(PadElement::East).up; }},
        {"stick's direction",
         {},
         {PadEvent{pad, PadElement::RightStickY, 0.9f}, PadEvent{pad, PadElement::RightStickY, 0.1f}},
         [&] { return padState(PadElement::RightStickY).down; },
         [&] { return padState(PadElement::RightStickY).up; }},
        {"action of a stick",
         {},
         {PadEvent{pad, PadElement::LeftStickX, -1}, PadEvent{pad, PadElement::LeftStickX, 0}},
         [&] { return first->Action(steer, Pole::Negative).down; },
         [&] { return first->Action(steer, Pole::Negative).up; }},
    };
    for (const auto& [kind, before, pressAndRelease, isPressed, isReleased] : cases) {
        for (const HostEvent& event : before)
            Play(*this, event);
        for (const HostEvent& event : pressAndRelease)
            host.Send(event, frameSeconds);
        Step();
        EXPECT_TRUE(isPressed()) << kind;
        Step();
        EXPECT_TRUE(isReleased()) << kind;
        // One more update lets the release and the ended touch pass before the next case begins.
        Step();
    }
}

TEST_F(Mapping, AHeldPoleRepeatsAfterItsDelay) {
    host.Send(Press(Key::LeftArrow), 0.016);
    std::vector<int> updates;
    // Stops short of update 50, where 50 * 0.016 = 0.8 s would bring the next repeat.
    for (int update = 0; update < 50; ++update) {
        Step(1, 0.016);
        if (system->Action(steer, Pole::Negative).repeating)
            updates.push_back(update);
        // Holding the negative pole must not count as holding the positive one, which is what
        // Action gives without a pole.
        ASSERT_FALSE(system->Action(steer).held);
    }
    // The press itself counts as the first repeat. The others are due 0.5, 0.6 and 0.7 s later and
    // fall in the first update at or after that: 32 * 0.016 = 0.512, 38 * 0.016 = 0.608, 44 *
    // 0.016 = 0.704. Counting 0.1 s from the update that showed a repeat would drift: 0.612 s
    // would give 39 in place of 38.
    EXPECT_THAT(updates, testing::ElementsAre(0, 32, 38, 44));
    EXPECT_EQ(system->Axis(steer), -1);
}

TEST_F(Mapping, AKeyboardHandedOverTakesTheMouseAlongAndPressesNothingAgain) {
    Play(*this, Press(Key::RightArrow));
    // The key is still held by the system player here. Its new owner sees the action as held but
    // not as down, so a handover triggers nothing.
    first->AddController(controllers.Keyboard());
    Play(*this, MouseButtonEvent{MouseButton::Right, true});
    EXPECT_TRUE(first->Action(steer).held && !first->Action(steer).down);
    // The mouse was not added by name; its button reaches this player because it follows the
    // keyboard.
    EXPECT_TRUE(first->Action(fire).down);
    EXPECT_FALSE(system->HasKeyboard() || system->IsAnyActionHeld());
    EXPECT_EQ(controllers.LastActive().Type(), ControllerType::Mouse);
}

TEST_F(Mapping, SticksHaveADeadZoneAndTwoHalves) {
    const int pad = PlugInto(*first);
    const struct {
        // The expected axes fit a dead zone of 0.2 with the rest stretched to the full range: (0.4
        // - 0.2) / 0.8 = 0.25 and (0.6 - 0.2) / 0.8 = 0.5. An axis of -0.25 is not yet enough for
        // the pole to count as held.
        float pushed, axis;
        bool isLeftHeld;
    } cases[] = {{0.1f, 0, false}, {-0.4f, -0.25f, false}, {-1, -1, true}, {0.6f, 0.5f, false}};
    for (const auto& [pushed, axis, isLeftHeld] : cases) {
        Play(*this, PadEvent{pad, PadElement::LeftStickX, pushed});
        EXPECT_NEAR(first->Axis(steer), axis, 1e-5) << pushed;
        EXPECT_EQ(first->Action(steer, Pole::Negative).held, isLeftHeld) << pushed;
        // The push inside the dead zone comes first, while no controller has been active yet, and
        // it must not make the pad the active one.
        EXPECT_EQ(first->LastActiveController().WasSet(), axis != 0) << pushed;
    }
}

TEST_F(Mapping, APadThatComesBackIsTheSameControllerWithNothingHeld) {
    const int pad = PlugInto(*first, {.name = "Blue"});
    const Ref<Controller> blue = controllers.All().back();
    std::vector<int> joystickCounts;
    // The counts show the order: while onDisconnecting runs, the player still has the pad (1); by
    // onDisconnected it is gone (0).
    for (auto* event : {&controllers.onDisconnecting, &controllers.onDisconnected})
        event->Add([&](Controller&) { joystickCounts.push_back(first->JoystickCount()); });
    Play(*this, PadEvent{pad, PadElement::South, 1});
    // Nothing is noticed until the next update, which is the one inside PlugInto. South is still
    // pressed at this point.
    host.Pads().Unplug(pad);
    PlugInto(*system, {.name = "Red"});
    EXPECT_THAT(joystickCounts, testing::ElementsAre(1, 0));
    EXPECT_FALSE(blue->IsConnected());

    // The same name brings back the controller that "blue" refers to, although another pad was
    // plugged in meanwhile. The press of South from before must not come back with it.
    PlugInto(*first, {.name = "Blue"});
    Step();
    EXPECT_TRUE(first->Has(*blue));
    EXPECT_FALSE(first->IsAnyActionHeld());
}

TEST_F(Mapping, AnAddedMapIsACopyThatReplacesItsCategory) {
    ControllerMap map = *Keys();
    // Changes the local copy; the player's map stays as it was until AddMap.
    map.Rebind({fire, Pole::Positive, static_cast<int>(Key::RightShift)});
    // Going through XML checks that the written text reads back as an equal map.
    system->AddMap(ControllerMap::FromXml(map.ToXml()));
    EXPECT_EQ(*Keys(), map);
    EXPECT_NE(*mapping.DefaultMap(ControllerType::Keyboard, 2), map);
    // Space was bound in the replaced map. Merging the two maps instead would leave it firing.
    Play(*this, Press(Key::Space));
    EXPECT_FALSE(system->Action(fire).held);
    Play(*this, Press(Key::RightShift));
    EXPECT_TRUE(system->Action(fire).down);
}

TEST_F(Mapping, BadMapTextIsRefused) {
    const std::string open = R"(<ControllerMap controller="Keyboard" category="2">)",
                      close = "</ControllerMap>";
    // Puts a body into a well-formed frame, so that the body is all that can be refused.
    const auto map = [&](std::string_view body) { return fmt::format("{}{}{}", open, body, close); };
    // In order: no text, another root, an element left open, an unknown child, an element number
    // out of range, an action that is not a number, and a binding without its pole.
    for (const std::string& xml : {std::string(), std::string("<Map/>"), open, map("<Key/>"),
                                   map(R"(<Binding action="0" pole="Positive" element="9999"/>)"),
                                   map(R"(<Binding action="x" pole="Positive" element="A"/>)"),
                                   map(R"(<Binding action="0" element="A"/>)")})
        EXPECT_THROW(ControllerMap::FromXml(xml), ContentError) << xml;
}

TEST_F(Mapping, ACaptureBindsTheNextAllowedKeyAndCancelsOnAConflict) {
    KeyCapture capture;
    std::string heard;
    capture.isKeyRefused = [](Key key) { return key == Key::Escape; };
    capture.onMapped.Add(
        [&](const Binding& binding) { heard += "mapped " + Keys()->ElementName(binding.element); });
    capture.onCanceled.Add(
        [&](const Binding& other) { heard += "taken by " + std::to_string(other.actionId); });

    capture.Start(Keys(), steer, Pole::Negative);
    // A refused key neither binds nor ends the capture, which goes on listening.
    Play(*this, Press(Key::Escape));
    // Both keys arrive in one update. The first one is bound and ends the capture, so W is
    // ignored.
    Play(*this, Press(Key::Q), Press(Key::W));
    EXPECT_EQ(std::exchange(heard, ""), "mapped Q");
    // Still one binding each for Fire and the two poles of Steer: Q has taken the place of
    // LeftArrow instead of joining it.
    EXPECT_EQ(Keys()->bindings.size(), 3u);

    capture.Start(Keys(), steer, Pole::Negative);
    Play(*this, Press(Key::Space));
    // Space belongs to Fire, so the handler is given Fire's binding, and Steer keeps the Q from
    // the first capture.
    EXPECT_EQ(heard, "taken by 0");
    EXPECT_EQ(Keys()->Find(steer, Pole::Negative)->element, static_cast<int>(Key::Q));
    EXPECT_FALSE(capture.IsListening());
}

TEST_F(Mapping, ACancelKeyGivesTheCaptureUpAndBindsNothing) {
    KeyCapture capture;
    std::string heard;
    capture.isKeyRefused = [](Key key) { return key == Key::Escape; };
    // Escape is refused as well as cancelling, and cancelling wins; with the refusal alone the
    // capture would go on listening.
    capture.isCancelKey = [](Key key) { return key == Key::Escape; };
    capture.onMapped.Add([&](const Binding&) { heard += "mapped "; });
    capture.onCanceled.Add(
        [&](const Binding& kept) { heard += "cancelled " + std::to_string(kept.actionId); });

    capture.Start(Keys(), steer, Pole::Negative);
    const int before = Keys()->Find(steer, Pole::Negative)->element;
    Play(*this, Press(Key::Escape));
    Play(*this, Press(Key::Q));
    // Without a conflict, onCanceled is given the binding that stays, that of the captured action
    // itself.
    EXPECT_EQ(heard, "cancelled " + std::to_string(steer));
    EXPECT_EQ(Keys()->Find(steer, Pole::Negative)->element, before);
    EXPECT_FALSE(capture.IsListening());
}

} // namespace
