/*
 * Checks that input hints have a label and a glyph, that a row of them answers taps, and that
 * glyphs change with the controller. UsePad brings a pad into use, after which the same hints are
 * looked up again and compared. The rows and indicators are real menu parts, so time has to run
 * for their transitions and rotation.
 */
#include "engine/render/texture/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "input/icons/ControllerIconMap.h"
#include "support/MenuTest.h"
#include "ui/indicators/InputIndicatorItemDefinition.h"
#include "ui/indicators/UIIndicatorList.h"
#include "ui/indicators/UISkipIndicator.h"
#include "ui/views/FrontViews.h"

namespace Vornhalt {
namespace {

class InputHints : public Testing::MenuTest {
public:
    void UsePad(Engine::PadModel model) {
        const int pad = host.Pads().Plug({.model = model});
        Step();
        // A button is pressed so that the pad is not just plugged in but used. The release keeps
        // it from staying held during the checks that follow.
        Play(*this, Engine::PadEvent{pad, Engine::PadElement::South, 1});
        Play(*this, Engine::PadEvent{pad, Engine::PadElement::South, 0});
    }
};

TEST_F(InputHints, EveryHintHasALabelAndAGlyphOnEveryController) {
    using enum Engine::PadModel;
    // The error sprite and the missing text are what a hint falls back to, so neither may appear.
    // This runs once before a pad is used and again for each model.
    const auto expectComplete = [this] {
        for (const auto& hint : module->database.GetAll<InputIndicatorItemDefinition>()) {
            EXPECT_NE(hint->Icon(), ControllerIconMap::ErrorSprite()) << hint->Name();
            EXPECT_NE(hint->LocalizedLabel(), "-- MISSING --") << hint->Name();
        }
    };
    expectComplete();
    const Ref<Engine::Sprite> key = module->GetInputIndicator("Select")->Icon();
    for (const Engine::PadModel model : {Generic, PlayStation, XboxOne, SwitchPro}) {
        UsePad(model);
        expectComplete();
        EXPECT_NE(module->GetInputIndicator("Select")->Icon(), key);
    }
}

TEST_F(InputHints, ARowFilledWhileHiddenAnswersADoubleTapOnce) {
    std::vector<std::string> clicked;
    UIIndicatorList& row = *menu->viewExtraCredits->inputIndicators;
    row.Populate(module->GetInputIndicators({"Select", "Skip"}), nullptr);
    // This filling replaces the first one, and only Back gives an item, since no hint is called
    // Unknown. That leaves the single item expected below.
    row.Populate(module->GetInputIndicators({"Unknown", "Back"}),
                 [&](const std::string& name) { clicked.push_back(name); });
    menu->viewExtraCredits->TransitionIn();
    RunFor(0.5);
    const auto items = row.Owner().GetComponentsInChildren<InputIndicatorItem>();
    ASSERT_EQ(items.size(), 1u);

    // Two taps with no time between them count as one click. After 0.1 s the row answers again, so
    // three taps give Back twice.
    Tap(*items[0]);
    Tap(*items[0]);
    RunFor(0.1);
    Tap(*items[0]);
    EXPECT_THAT(clicked, testing::ElementsAre("Back", "Back"));
}

TEST_F(InputHints, SkipMeterAndRotatingGlyphFollowTheControllers) {
    const auto skip = LoadObjects("<Object template='ui/parts/SkipIndicator'/>");
    const auto icon = skip->Transform().Find("*/Icon");
    skip->GetComponent<UISkipIndicator>()->Setup();
    EXPECT_FLOAT_EQ(icon->LocalScale().x, 0.65f);
    UsePad(Engine::PadModel::XboxOne);
    // Setup is run again because the pad came into use after the first call; the icon's scale then
    // goes from 0.65 to 0.8.
    skip->GetComponent<UISkipIndicator>()->Setup();
    EXPECT_FLOAT_EQ(icon->LocalScale().x, 0.8f);

    const auto glyphs =
        LoadObjects("<Object template='ui/parts/RotatingGlyph'/>")->GetComponentsInChildren<Engine::Image>();
    RunFor(1);
    // The sprites are kept in locals because the images change theirs: three seconds later each
    // shows what the other had.
    const Ref<Engine::Sprite> first = glyphs[0]->sprite, second = glyphs[1]->sprite;
    EXPECT_NE(first, second);
    RunFor(3);
    EXPECT_EQ(glyphs[0]->sprite, second);
    EXPECT_EQ(glyphs[1]->sprite, first);
}

} // namespace
} // namespace Vornhalt
