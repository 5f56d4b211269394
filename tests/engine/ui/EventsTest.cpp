/*
 * Checks how mouse, finger and key input reaches buttons, scroll views and scrollbars through the
 * current event system. The fixture loads a canvas together with an event system and its input
 * actions, records clicks by button name, and plays events at screen positions whose origin is the
 * lower left corner. Tests then compare the clicks, the selection, the state of a control or the
 * scrolled distance. The game is paused throughout, so fades, glides and springs have to run on
 * unscaled time.
 */
#include "engine/core/Time.h"
#include "engine/input/InputMapping.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Graphic.h"
#include "support/InputEvents.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = FingerEvent::Kind;

/// Notes the events of the selection.
class UiEventLog final : public Component, public SelectHandler, public CancelHandler {
public:
    void Describe(Fields& fields) override { fields.AddMethod("Authored", this, &UiEventLog::Authored); }
    void OnSelect() override { events.push_back("select"); }
    void OnDeselect() override { events.push_back("deselect"); }
    void OnCancel() override { events.push_back("cancel"); }
    void Authored() { events.push_back("authored"); }

    std::vector<std::string> events;
};

ENGINE_REGISTER(UiEventLog);

// Loads one of several scenes and plays input into it. Positions are in pixels from the lower left
// corner, while rectangles are placed from the middle of the screen, so an object at "300 0" is
// found at (940, 360).
class UiEvents : public Testing::EngineTest, public Tracked {
protected:
    /// On a screen of 1280 by 720, with the game paused.
    void Load(const std::string& xml, const std::string& canvas = "<Canvas/>") {
        // Two objects are loaded side by side, and root is the first, with the canvas. The action
        // numbers given to the event system must match the ids of the actions below it.
        root = LoadObjects("<Object>" + canvas + xml + R"(</Object>
            <Object><EventSystem horizontalAction="0" verticalAction="1" submitAction="2" cancelAction="3"/>
              <InputManager><actions>
                <Action id="0" name="X" keys="RightArrow" negativeKeys="LeftArrow"/>
                <Action id="1" name="Y" keys="UpArrow" negativeKeys="DownArrow"/>
                <Action id="2" name="Ok" keys="Space"/><Action id="3" name="Back" keys="Escape"/>
              </actions></InputManager></Object>)");
        // Buttons loaded outside root get no such listener, so their clicks aren't recorded.
        for (const Ref<Button>& button : root->GetComponentsInChildren<Button>())
            button->onClick.Add(this, [this, button] { clicks.push_back(button->Name()); });
        Time::SetScale(0);
        Step();
    }

    /// Buttons of 200 by 100: A in the middle of the screen, B below it and C to its right.
    void LoadButtons() {
        // A covers x from 540 to 740 and y from 310 to 410. The dot in A's onClick stands for the
        // object itself, where the log sits.
        Load(R"xml(<CanvasGroup/>
            <Object name="A"><Rect size="200 100"/><Image/><Button onClick=".:Authored"/><UiEventLog/></Object>
            <Object name="B"><Rect size="200 100" position="0 -150"/><Button/></Object>
            <Object name="C"><Rect size="200 100" position="300 0"/><Button/></Object>)xml");
    }

    /// Ten rows of 100 in a view from y = 210 to 510, with a bar at x = 800.
    void LoadList() {
        // The rows are 1000 tall in a view of 300, which leaves 700 to scroll. Unscrolled, the
        // middle of the screen is 150 below the top of the view and so hits row 1.
        std::string rows;
        for (int i = 0; i < 10; ++i)
            rows += fmt::format(R"(<Object name="{}"><Rect size="200 100"/><Button/></Object>)", i);
        Load(
            R"(<Object name="List"><Rect size="200 300"/><RectMask/><ScrollView content="Rows" scrollbar="../Bar"/>
                  <Object name="Rows"><Rect dock="TopEdge"/><VerticalLayout/><SizeFitter height="true"/>)" +
            rows + R"(</Object></Object>
                <Object name="Bar"><Rect size="20 300" position="160 0"/><Scrollbar handle="Handle"/>
                  <Object name="Handle"><Rect/><Image/></Object></Object>)");
    }

    // The name must exist below root, since the result of the search is used unchecked.
    template <class T>
    Ref<T> At(std::string_view name) {
        return root->Transform().FindDescendant(name)->Owner().GetComponent<T>();
    }

    void Finger(Kind kind, glm::vec2 position, int id = 0) { Play(*this, FingerEvent{id, kind, position}); }
    void Tap(glm::vec2 position) {
        Finger(Kind::Down, position);
        Finger(Kind::Up, position);
    }
    void Type(Key key) {
        Play(*this, Testing::Press(key));
        Play(*this, Testing::Release(key));
    }
    // An empty string stands for no selection. A current event system is required.
    std::string Selected() const {
        const Ref<SceneObject> selected = EventSystem::Current()->Selected();
        return selected ? selected->Name() : "";
    }

    static constexpr glm::vec2 middle{640, 360};
    Ref<SceneObject> root;
    std::vector<std::string> clicks;
};

TEST_F(UiEvents, TheMouseTakesAButtonThroughItsStatesAndClicksOnce) {
    LoadButtons();
    const Ref<Button> button = At<Button>("A");
    Play(*this, MouseMoveEvent{middle});
    EXPECT_EQ(button->State(), SelectionState::Highlighted);
    Play(*this, MouseButtonEvent{MouseButton::Right, true, middle});
    Play(*this, MouseButtonEvent{MouseButton::Right, false, middle});
    EXPECT_EQ(Selected(), "");

    Play(*this, MouseButtonEvent{MouseButton::Left, true, middle});
    // Gives the tint time to fade fully to the pressed colour before it is compared.
    RunFor(0.2);
    EXPECT_EQ(At<Graphic>("A")->Tint(), button->Colors().pressed);
    Play(*this, MouseButtonEvent{MouseButton::Left, false, middle});
    EXPECT_EQ(button->State(), SelectionState::Selected);
    EXPECT_THAT(clicks, ElementsAre("A"));

    // Removes the listeners added in code but not the authored call, so the next tap still logs
    // "authored" without adding to clicks.
    button->onClick.Clear();
    Tap(middle);
    Tap({10, 10});
    // The mouse was still over A and would have kept it highlighted, so it has to leave before the
    // state can be normal.
    Play(*this, MouseMoveEvent{{10, 10}});
    EXPECT_EQ(button->State(), SelectionState::Normal);
    EXPECT_THAT(At<UiEventLog>("A")->events, ElementsAre("select", "authored", "authored", "deselect"));
}

TEST_F(UiEvents, APressThatEndsElsewhereOrOnALockedButtonIsNoClick) {
    LoadButtons();
    Finger(Kind::Down, middle);
    Finger(Kind::Up, {940, 360});
    Finger(Kind::Down, middle);
    // Losing the focus ends the press without a click: A is back to selected although the finger
    // was never lifted.
    Play(*this, FocusEvent{false});
    Play(*this, FocusEvent{true});
    EXPECT_EQ(At<Button>("A")->State(), SelectionState::Selected);

    root->GetComponent<CanvasGroup>()->SetInteractable(false);
    Tap(middle);
    Type(Key::Space);
    RunFor(0.2);
    EXPECT_EQ(At<Graphic>("A")->Tint(), ColorBlock().disabled);
    // Locking the group blocks clicks from both finger and key but leaves the selection where it
    // was.
    EXPECT_EQ(Selected(), "A");

    root->GetComponent<CanvasGroup>()->SetInteractable(true);
    root->GetComponent<Canvas>()->SetEnabled(false);
    Tap(middle);
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(UiEvents, TheFrontmostCatcherTakesThePointer) {
    Load(R"(<Object name="Raised"><Rect size="100"/><Canvas sortingOrder="1"/><Button/></Object>
            <Object name="Wide"><Rect size="600"/><Button/>
              <Object name="Label"><Rect size="200"/><Image raycastTarget="true"/></Object></Object>
            <Object name="Shield"><Rect size="100" position="200 0"/><Image raycastTarget="true"/></Object>
            <Object name="Ghost"><CanvasGroup blocksRaycasts="false"/><Button/></Object>
            <Object name="Flat" scale="0"><Rect size="2000"/><Button/></Object>
            <Object name="Decoration"><Image/></Object>)");
    // At 0 the raised canvas wins over later siblings. At 80 Label catches the tap, and the click
    // goes to Wide, its parent. At 200 Shield swallows it, having no button of its own. At 280
    // Wide is hit directly, and 400 lies beyond its half width of 300. Ghost and Decoration fill
    // the canvas but let pointers through, and Flat has no area at scale 0.
    for (const float x : {0, 80, 200, 280, 400})
        Tap(middle + glm::vec2(x, 0));
    EXPECT_THAT(clicks, ElementsAre("Raised", "Wide", "Wide"));
}

TEST_F(UiEvents, ACameraCanvasIsScaledAndHitThroughItsCamera) {
    const auto camera =
        LoadObjects(R"(<Object position="5 6 7" rotation="20 40 0"><Camera viewport="0.5 0 0.5 1"/>
        <Object name="Menu"><Canvas mode="Camera" camera=".." planeDistance="3"/>
          <CanvasScaler referenceResolution="320 100" match="0"/>
          <Object name="Corner"><Rect dock="TopLeft" size="50"/><Button/></Object></Object></Object>)");
    // Supplies the event system. Root is then pointed at the camera's object so that At finds
    // Menu.
    Load("");
    root = camera;
    // The camera fills the right half of the screen, 640 by 720 pixels. Matching the width of 320
    // gives a scale of 2, hence 320 by 360 units.
    EXPECT_EQ(At<RectTransform>("Menu")->Size(), glm::vec2(320, 360));
    // Corner's 50 units are 100 pixels, so it covers x from 640 to 740 and y from 620 to 720. The
    // second point misses it to the right and the third below, and both clear the selection.
    for (const auto& [point, name] :
         {std::pair(glm::vec2(735, 625), "Corner"), {{745, 625}, ""}, {{735, 615}, ""}}) {
        Tap(point);
        EXPECT_EQ(Selected(), name);
    }
}

TEST_F(UiEvents, KeysMoveSubmitAndCancel) {
    LoadButtons();
    // With nothing selected, the first key selects A whatever its direction. The second DownArrow
    // finds no button below B and leaves the selection there.
    const std::pair<Key, const char*> moves[] = {{Key::LeftArrow, "A"},  {Key::DownArrow, "B"},
                                                 {Key::DownArrow, "B"},  {Key::UpArrow, "A"},
                                                 {Key::RightArrow, "C"}, {Key::LeftArrow, "A"}};
    for (const auto& [key, name] : moves) {
        Type(key);
        EXPECT_EQ(Selected(), name);
    }
    Type(Key::Escape);
    EXPECT_EQ(At<UiEventLog>("A")->events.back(), "cancel");

    // Explicit navigation overrides the positions, as B lies below A, and it reaches B even though
    // B is locked. Space then does nothing there, so the one click is A's.
    At<Button>("A")->navigation = {.mode = Navigation::Mode::Explicit, .up = At<Button>("B")};
    At<Button>("B")->SetInteractable(false);
    Type(Key::Space);
    Type(Key::UpArrow);
    Type(Key::Space);
    EXPECT_EQ(Selected(), "B");
    EXPECT_THAT(clicks, ElementsAre("A"));

    EventSystem::Current()->input.useSystemPlayer = false;
    Type(Key::UpArrow);
    EXPECT_EQ(Selected(), "B");
}

TEST_F(UiEvents, OnlyTheCurrentSystemActsAndAHandlerMayDestroyItsButton) {
    LoadButtons();
    const Ref<EventSystem> first = EventSystem::Current();
    EventSystem::SetCurrent(Add<EventSystem>());
    // Runs after the recording listener added by Load, so the click is noted before the button is
    // destroyed in the middle of its own event.
    At<Button>("A")->onClick.Add(this, [this] { DestroyImmediate(At<Button>("A")->Owner()); });
    Tap({940, 360});
    EXPECT_EQ(Selected(), "C");
    EXPECT_FALSE(first->Selected());

    // The first system takes over again. It has no selection, so DownArrow picks A; once A is
    // destroyed the selection is gone too, and the next DownArrow picks B.
    DestroyImmediate(EventSystem::Current());
    Type(Key::DownArrow);
    Type(Key::Space);
    Type(Key::DownArrow);
    EXPECT_EQ(Selected(), "B");
    EXPECT_THAT(clicks, ElementsAre("C", "A"));
}

TEST_F(UiEvents, ADragScrollsInsteadOfClickingThenGlidesAndSpringsBack) {
    LoadList();
    const Ref<ScrollView> view = At<ScrollView>("List");
    // A row lies at this point too, but below the view's lower edge at 210, where the mask keeps
    // it from being hit.
    Tap({640, 150});
    Finger(Kind::Down, middle);
    // A few pixels of movement still count as a click and not as a drag.
    Finger(Kind::Up, middle + 3.f);
    EXPECT_THAT(clicks, ElementsAre("1"));

    Finger(Kind::Down, middle);
    for (const float y : {380, 400, 420})
        Finger(Kind::Move, {640, y});
    // The travel that starts the drag isn't scrolled: from 380, where it began, to 420 makes 40,
    // not the 60 since the press.
    EXPECT_NEAR(view->Scrolled(), 40, 0.01);
    Finger(Kind::Up, {640, 420});
    RunFor(3);
    EXPECT_GT(view->Scrolled(), 100);
    EXPECT_THAT(clicks, ElementsAre("1"));

    view->ScrollTo(0);
    Finger(Kind::Down, middle);
    for (const float y : {340, 100})
        Finger(Kind::Move, {640, y});
    // Past the end the content follows with resistance: the finger pulls 240 beyond the drag's
    // start, but the list gives way by less than half of that.
    EXPECT_THAT(view->Scrolled(), testing::AllOf(testing::Lt(-20), testing::Gt(-120)));
    Finger(Kind::Up, {640, 100});
    RunFor(2);
    EXPECT_NEAR(view->Scrolled(), 0, 0.1);
}

TEST_F(UiEvents, WheelBarAndSelectionScrollTheList) {
    LoadList();
    const Ref<ScrollView> view = At<ScrollView>("List");
    Play(*this, MouseMoveEvent{middle}, WheelEvent{{0, -2}});
    EXPECT_NEAR(view->Scrolled(), 240, 0.01);
    // The bar runs from 1 at the top to 0 at the bottom, so 240 of 700 scrolled is subtracted from
    // 1. The handle takes the visible share of the bar: 300 * 300 / 1000 = 90.
    EXPECT_NEAR(At<Scrollbar>("Bar")->Value(), 1 - 240.f / 700, 1e-4);
    EXPECT_NEAR(At<RectTransform>("Handle")->Size().y, 90, 0.01);

    Finger(Kind::Down, {800, 500});
    Finger(Kind::Move, {800, 0});
    Finger(Kind::Up, {800, 0});
    // Dragging beyond the lower end of the bar stops at the full 700.
    EXPECT_NEAR(view->Scrolled(), 700, 0.01);

    // Selects row 0, which is out of sight by now, so the list scrolls back to show it.
    Type(Key::DownArrow);
    EXPECT_NEAR(view->Scrolled(), 0, 0.01);
    for (int i = 0; i < 4; ++i)
        Type(Key::DownArrow);
    // Row 4 ends 500 below the top of the content, and the view shows 300, so 200 is the least
    // scroll that reveals it whole.
    EXPECT_NEAR(view->Scrolled(), 200, 0.01);

    // The view is now taller than its 1000 of content, so nothing is left to scroll and the bar is
    // switched off.
    view->RectTransform().SetSize(1, 1200);
    RunFor(1);
    EXPECT_NEAR(view->Scrolled(), 0, 0.1);
    EXPECT_FALSE(At<Scrollbar>("Bar")->IsActiveAndEnabled());
}

} // namespace
} // namespace Engine
