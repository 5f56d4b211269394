/*
 * Builds small canvases from markup and works the menu widgets on them by keys, pad and finger:
 * lists, a scroller, a slider, toggles, transitions and a button's text colour. Show loads the
 * markup together with an event system, and Type and TapAt then play input into it. Tests of a
 * slider or toggle set selectedWidget, which Type updates by hand, and call OnPopulation
 * themselves, as no list does it for them. Callbacks append to trace, so one string comparison
 * checks both what happened and in which order.
 */
#include "engine/animation/Animator.h"
#include "engine/content/Assets.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/graphics/Text.h"
#include "support/InputTest.h"
#include "ui/localization/Globalizer.h"
#include "ui/widgets/UITransition.h"
#include "ui/widgets/buttons/ButtonWithEvents.h"
#include "ui/widgets/list/UIList.h"
#include "ui/widgets/list/UIScrollableElement.h"
#include "ui/widgets/selection/MenuEventSystem.h"
#include "ui/widgets/values/UIButtonSlider.h"
#include "ui/widgets/values/UIButtonToggle.h"

namespace Vornhalt {
namespace {

using Engine::Button;
using Engine::Key;
using testing::ElementsAre;

// The centre of a screen of 1280 by 720, from which TapAt counts its offsets.
constexpr glm::vec2 middle{640, 360};

class Widgets : public Testing::InputTest {
public:
    Widgets() {
        // The templates must be written before a test loads a list, since the lists name Row as
        // their item template. A row is 59 high, so the list of 177 in ShowList holds exactly
        // three.
        WriteContent("Row.xml", R"(<Object><Rect size="800 59"/><Image/><ButtonWithEvents/></Object>)");
        WriteContent("OtherRow.xml", R"(<Object name="Other" template="Row"/>)");
    }

    /// Loads the components onto an object in the middle of a canvas.
    template <class T>
    Ref<T> Show(std::string_view xml) {
        const auto canvas = LoadObjects(fmt::format(R"(
            <Object><Canvas/><Object>{}</Object></Object>
            <Object><MenuEventSystem horizontalAction="46" verticalAction="47" submitAction="24" cancelAction="25"/>
                    <EventSystemSelectionEnforcer active="true"/></Object>)",
                                                    xml));
        Step();
        // Inactive objects are searched too, so a widget that starts switched off is still found.
        return canvas->GetComponentInChildren<T>(Engine::Inactive::Include);
    }

    void Type(Key key) {
        Play(*this, Testing::Press(key));
        // The update comes between press and release, while the key is still down. List tests
        // leave selectedWidget empty and rely on the event system alone.
        if (selectedWidget)
            selectedWidget->ButtonUpdate();
        Play(*this, Testing::Release(key));
    }

    /// That far from the middle of the screen, and then waits out the widgets' guard against double clicks.
    void TapAt(glm::vec2 offset) {
        using Kind = Engine::FingerEvent::Kind;
        for (const Kind kind : {Kind::Down, Kind::Up})
            Play(*this, Engine::FingerEvent{1, kind, middle + offset});
        // Type has no such wait, so a test that taps after typing must let the time pass itself.
        RunFor(0.15);
    }

    Ref<UIList> ShowList() {
        return Show<UIList>(R"(<Rect size="800 177"/><VerticalLayout/><UIList itemTemplate="@Row"/>)");
    }

    auto Noting(std::string verb) {
        // The verb is captured by value because the callback outlives this call.
        return [this, verb](const std::string& item, Button&) { trace += verb + item + " "; };
    }

    Ref<UIInteractableButton> selectedWidget;
    std::string trace;
};

TEST_F(Widgets, AListAnswersKeysPadsAndFingersAndWrapsRound) {
    const Ref<UIList> list = ShowList();
    list->Populate<std::string>({"a", "b", "c"}, nullptr, Noting("!"), Noting(">"));
    list->EventCancel.Add(
        [&](UIList& from, Engine::SceneObject&) { trace += fmt::format("x{} ", from.lastSelectedIndex); });
    list->First()->Select();
    // Up from the first row wraps to "c", whose index 2 the cancel callback then reports as "x2".
    // The tap in the middle hits the second of three rows, which selects and submits "b" at once.
    Type(Key::UpArrow);
    Type(Key::Enter);
    Tap(Plug(), Engine::PadElement::East);
    TapAt({0, 0});
    TapAt({0, 300});
    EXPECT_EQ(trace, ">a >c !c x2 >b !b >b ") << "a tap beside the list gives the selection back";

    // While this says that a game is running, a tap on a row must neither select nor submit.
    MenuEventSystem::IsInGameState() = [] { return true; };
    trace.clear();
    TapAt({0, 0});
    EXPECT_EQ(trace, "");
}

TEST_F(Widgets, ARowMayRepopulateItsListAndAnItemMayBringItsTemplate) {
    const Ref<UIList> list = ShowList();
    const auto other = std::make_shared<UIItemData>();
    other->template_ = Engine::Assets::Load<Button>("OtherRow");
    const auto first = std::make_shared<UIItemData>();
    // The row's own callback rebuilds the list that holds the row, so Populate has to cope with
    // being called from within a click on a row it replaces.
    first->submit = [&] { list->Populate(std::vector{other, first}, nullptr, UIItemData::OnSubmitRelay); };
    first->submit();
    // The count is taken after a step, here and after the click, so that rows awaiting removal are
    // gone. An equal count then shows that the old rows were not left behind.
    Step();
    const int objectCount = Engine::LiveObjectCount();

    list->Buttons()[1]->Click();
    Step();
    EXPECT_EQ(list->First()->Name(), "Other");
    EXPECT_EQ(Engine::LiveObjectCount(), objectCount);

    list->EnablePooling = true;
    // The rows are copied first, because the click changes the list's own. With pooling the same
    // two buttons come back in reverse order, and no new ones are made.
    const UIList::Rows before = list->Buttons();
    list->Buttons()[1]->Click();
    EXPECT_THAT(list->Buttons(), ElementsAre(before[1], before[0]));
}

TEST_F(Widgets, AListsFadeIsStaggeredAndEndsOnItsLastAlpha) {
    const Ref<UIList> list = ShowList();
    list->Populate<int>({0, 1, 2}, nullptr, nullptr);
    const auto alphas = [&] {
        std::vector<float> values;
        for (const auto& group : list->GetComponentPerElement<Engine::CanvasGroup>())
            values.push_back(std::round(group->alpha * 100) / 100);
        return values;
    };
    // The usual fade of 0.15 s, unasked and asked for by a length of -1.
    for (const bool isAsked : {false, true}) {
        trace.clear();
        // The first round leaves the scale at 50, so it has to be set back before the small steps.
        Engine::Time::SetScale(1);
        // The fade that follows at once replaces this one, whose callback must then never run.
        list->FadeChildren(1, 0, [] { ADD_FAILURE(); });
        const auto done = [&] { trace = "done"; };
        isAsked ? list->FadeChildren(0, 1, done, 0, -1) : list->FadeChildren(0, 1, done);
        // After 0.06 s the first row is at 0.06 / 0.15 = 0.4. The second began 0.03 s later and is
        // at 0.2, and the third is just about to start.
        Step(3, 0.02);
        EXPECT_THAT(alphas(), ElementsAre(0.4f, 0.2f, 0)) << isAsked;
        // The sped-up time carries a single step past the end of the last row's fade, where the
        // alpha must stop at exactly 1.
        Engine::Time::SetScale(50);
        Step();
        EXPECT_THAT(alphas(), ElementsAre(1, 1, 1));
        EXPECT_EQ(trace, "done");
    }
}

TEST_F(Widgets, TheScrollerKeepsARowInViewAndItsBarFullWhenAllRowsFit) {
    const auto scroller = Show<UIScrollableElement>(R"(<Rect/><UIScrollableElement scrollbar="Bar"/>
        <Object name="Bar"><Scrollbar handle="Handle"/><Object name="Handle"><Rect/></Object></Object>)");
    const auto bar = scroller->Owner().GetComponentInChildren<Engine::Scrollbar>();
    const auto y = [&] { return Engine::RectTransform::Of(scroller->Owner()).AnchoredPosition().y; };
    // The twenty references are empty, so the scroller has to work from their number.
    scroller->Initialize(std::vector<Ref<Engine::SceneObject>>(20));
    // Ten rows fit. Row 10 therefore needs one row of scrolling and row 19 needs ten; row 11 is
    // then already in view and moves nothing, while row 4 lies above and becomes the top row.
    for (const auto& [row, rowsScrolled] : {std::pair(5, 0), {10, 1}, {19, 10}, {11, 10}, {4, 4}}) {
        scroller->ScrollToChildIndex(row);
        EXPECT_FLOAT_EQ(y(), 59.f * rowsScrolled) << row;
    }
    // Four of the ten possible rows are scrolled, and the bar counts down from 1 at the top: 1 - 4
    // / 10 = 0.6.
    EXPECT_FLOAT_EQ(bar->Value(), 0.6f);

    // Ten rows are the limit at which nothing is left to scroll. The offset of four rows from
    // before must be gone as well.
    for (const int rowCount : {0, 7, 10}) {
        scroller->Initialize(std::vector<Ref<Engine::SceneObject>>(rowCount));
        scroller->ScrollToChildIndex(1);
        EXPECT_EQ(std::tuple(y(), bar->Value(), bar->Size()), std::tuple(0, 1, 1)) << rowCount;
    }
}

TEST_F(Widgets, ASliderStepsByKeysAndTowardsATapAlsoFromEmpty) {
    const auto slider = Show<UIButtonSlider>(R"(<Rect size="400 60"/><ButtonWithEvents/><Text/>
        <UIFillSlider incrementValue="5" invertDirection="false" textFormat="{0}%" textComponent="."/>
        <Object name="LeftAnchor"><Rect/></Object><Object name="RightAnchor"><Rect/></Object>
        <Object name="Filler"><Rect/></Object>)");
    selectedWidget = slider;
    slider->OnPopulation();
    // The value below the minimum counts as 0: the tap to the right of the empty fill then gives
    // 5, where a step from -3 would give 2.
    slider->SetValue(-3, 0, 100);
    TapAt({-100, 0});
    EXPECT_EQ(slider->textComponent->String(), "5%");
    Type(Key::RightArrow);
    // Enter must not change the value, so the fill stays at the 10 of 100 that the arrow reached.
    Type(Key::Enter);
    EXPECT_FLOAT_EQ(slider->Transform().Find("Filler")->LocalScale().x, 0.1f);
    RunFor(0.15);
    // This lies 10 units from the left edge of 400, at 2.5 %, which is below the fill of 10 %, so
    // the slider steps down.
    TapAt({-190, 0});
    EXPECT_EQ(slider->Value(), 5);

    slider->SetValue(7, -500, 500);
    // Taking 5 from 7 would give 2, but the slider settles on 0 instead of stepping past it.
    Type(Key::LeftArrow);
    EXPECT_EQ(slider->Value(), 0) << "within a step of 0";
}

TEST_F(Widgets, AMultipleToggleGoesRoundBothWays) {
    const auto toggle = Show<UIButtonToggleMultiple>(R"(<Rect size="800 60"/><ButtonWithEvents/><Text/>
        <UIButtonToggleMultiple toUpper="true" textComponent="."/><Object name="Toggle Group"><Animator/></Object>)");
    selectedWidget = toggle;
    toggle->data = {"a", "b", "c"};
    toggle->OnPopulation();
    // Added after OnPopulation, so the trace starts with SetDouble(0). The text must already be up
    // to date when this callback runs.
    toggle->model.OnDoubleUpdate.Add([&](double) { trace += toggle->textComponent->String(); });
    toggle->model.SetDouble(0);
    // The border between going back and going on lies between 230 and 235. The first tap wraps
    // from A to C, the arrow wraps forward to A, and the second tap goes on to B.
    TapAt({230, 0});
    Type(Key::RightArrow);
    TapAt({235, 0});
    Type(Key::LeftArrow);
    // Index 3 is past the last of three choices and is shown as "-".
    toggle->model.SetDouble(3);
    EXPECT_EQ(trace, "ACABA-");
}

TEST_F(Widgets, AChoiceIsCapitalisedAsTheSelectedLanguageWritesIt) {
    const auto toggle = Show<UIButtonToggleMultiple>(R"(<Rect size="800 60"/><ButtonWithEvents/><Text/>
        <UIButtonToggleMultiple toUpper="true" textComponent="."/><Object name="Toggle Group"><Animator/></Object>)");
    toggle->data = {"yüksek için", "straße"};
    toggle->OnPopulation();
    const struct {
        Globalizer::Language language;
        const char* first;
    } cases[] = {{Globalizer::Language::Turkish, "YÜKSEK İÇİN"},
                 {Globalizer::Language::English, "YÜKSEK IÇIN"}};
    for (const auto& [language, first] : cases) {
        Globalizer::SetSelectedLanguage(language);
        // Going to the other choice first makes the return to 0 a real change, so the text is
        // written anew in the language just selected. The "ß" also shows that capitals may be
        // longer than the original.
        toggle->model.SetDouble(1);
        EXPECT_EQ(toggle->textComponent->String(), "STRASSE");
        toggle->model.SetDouble(0);
        EXPECT_EQ(toggle->textComponent->String(), first) << Engine::EnumName(language);
    }
}

TEST_F(Widgets, ATransitionWaitsForItsDelayOrItsEnablingAndCarriesOutTheLatestRequest) {
    const auto transition = Show<UITransition>(R"(<UITransition/><Animator><controller><AnimatorController>
        <State name="Out"/><State name="In"/><Go to="In" when="In"/><Go to="Out" when="Out"/>
        </AnimatorController></controller></Animator>)");
    const auto isShown = [animator = transition->Owner().GetComponent<Engine::Animator>()] {
        return animator->CurrentState().nameHash == Engine::NameHash("In");
    };
    // The delays must run by unscaled time, as game time stands still.
    Engine::Time::SetScale(0);
    transition->Out(0.2f, false);
    // The later request replaces the pending Out. At 0.4 s it is not yet due, and at 0.6 s it has
    // been carried out.
    transition->In(0.5f, false);
    RunFor(0.4);
    EXPECT_FALSE(isShown());
    RunFor(0.2);
    EXPECT_TRUE(isShown());

    transition->In(0.3f, false);
    // An immediate Out has to drop the In that is still waiting; otherwise it would show the
    // object after 0.3 s.
    transition->Out(false);
    RunFor(0.4);
    EXPECT_FALSE(isShown());

    transition->Owner().SetActive(false);
    // An inactive object cannot play the change, so the request is kept and carried out on
    // enabling, without a further step.
    transition->In(false);
    transition->Owner().SetActive(true);
    EXPECT_TRUE(isShown());
}

TEST_F(Widgets, ATransitionMovedByHandWhileTimeStandsStillKeepsItsPace) {
    for (const bool isUnscaled : {false, true}) {
        const auto transition = Show<UITransition>(fmt::format(R"(<UITransition/><Animator unscaledTime="{}">
            <controller><AnimatorController><State name="Out"/><State name="In" length="1"/><Go to="In" when="In"/>
            </AnimatorController></controller></Animator>)",
                                                               isUnscaled));
        Engine::Time::SetScale(0);
        transition->In(false);
        // Thirty frames make half a second, half of the state's length. A scaled animator moves
        // only through the manual update, while an unscaled one already moves in Step and must not
        // be advanced twice, which would bring it to 1.
        for (int frame = 0; frame < 30; ++frame) {
            Step();
            transition->ManualUnscaledUpdate();
        }
        EXPECT_NEAR(transition->Owner().GetComponent<Engine::Animator>()->CurrentState().normalizedTime, 0.5,
                    0.05)
            << isUnscaled;
    }
}

TEST_F(Widgets, AButtonsTextFollowsItsStateAndShowsTheSelectionWhileDisabled) {
    // The fade duration of 0 lets the colours be read right after each change. Selecting the
    // disabled button must give the combined red, not leave the plain disabled blue.
    const auto button = Show<ButtonWithEvents>(R"(<Rect size="200 60"/><ButtonWithEvents/>
        <UITextColorButtonStates UseDisabledAndHilited="true" DisabledAndHilited="#f00">
          <colors normal="#0f0" disabled="#00f" fadeDuration="0"/></UITextColorButtonStates>
        <Object name="Text"><Text/></Object>)");
    const auto text = button->Owner().GetComponentInChildren<Engine::Text>();
    EXPECT_EQ(text->Tint(), Color::green);
    button->SetInteractable(false);
    EXPECT_EQ(text->Tint(), Color::blue);
    button->Select();
    EXPECT_EQ(text->Tint(), Color::red);
}

} // namespace
} // namespace Vornhalt
