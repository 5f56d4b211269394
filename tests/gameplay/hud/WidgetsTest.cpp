/*
 * Checks the small HUD widgets one at a time, each built from a few lines of scene text with just
 * the components it needs. Most tests call a widget, advance a known number of frames and read the
 * text, position or material it has changed. Several calls are made on purpose before the widget
 * has had its first frame, since the HUD may give orders that early.
 */
#include "engine/animation/Animator.h"
#include "engine/render/material/Material.h"
#include "engine/ui/graphics/MeshGraphic.h"
#include "engine/ui/graphics/Text.h"
#include "gameplay/hud/widgets/HUDCounter.h"
#include "gameplay/hud/widgets/HUDIcon.h"
#include "gameplay/hud/widgets/HUDPositionFeedback.h"
#include "gameplay/hud/widgets/HUDPumpMeter.h"
#include "gameplay/hud/widgets/HUDStealScore.h"
#include "gameplay/hud/widgets/HUDWrongLane.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace Vornhalt {
namespace {

using HudWidgets = Testing::EngineTest;

TEST_F(HudWidgets, ACounterCountsBetweenTheValuesGivenEvenBeforeItHasBeenActive) {
    const auto object = LoadObjects(R"(<Object active="false"><Text text="x{0}"/><HUDCounter/></Object>)");
    const auto counter = object->GetComponent<HUDCounter>();
    const auto text = object->GetComponent<Engine::Text>();
    int completions = 0;
    counter->OnComplete = [&] { ++completions; };

    counter->SetCounterValue(50);
    // Replaces the value just set and shows its starting value at once. Thirty steps are half a
    // second, so the one-second count from 0 to 80 stands at 40.
    counter->AnimateValue(0, 80, true, "{0}%", 1);
    EXPECT_EQ(text->String(), "0%");
    Step(30);
    EXPECT_EQ(text->String(), "40%");
    RunFor(0.6);
    EXPECT_EQ(text->String(), "80%");

    counter->Round = false;
    // The percent format is kept from the call before, and with rounding off the half is shown.
    // Over both counts the completion is called only once.
    counter->SetCounterValue(80.5f);
    RunFor(1.1);
    EXPECT_EQ(text->String(), "80.5%");
    EXPECT_EQ(completions, 1);
}

TEST_F(HudWidgets, TheArrowPointsTheShortWayRoundTheTunnel) {
    // The lanes 0, 1 and 2 form a ring, so from 2 to 0 is one step up (1) and from 0 to 2 one step
    // down (-1). There is no arrow when no lane is wanted (-1), when the ship is on the wanted
    // lane, or when it has only just left it.
    const struct {
        int wanted, lane, previous, direction;
    } cases[] = {{-1, 1, 1, 0}, {1, 1, 0, 0},  {0, 1, 0, 0}, {0, 2, 2, 1},
                 {2, 0, 0, -1}, {1, 2, 2, -1}, {1, 0, 0, 1}, {0, 1, 1, -1}};
    for (const auto& [wanted, lane, previous, direction] : cases)
        EXPECT_EQ(HUDWrongLane::DirectionTo(wanted, lane, previous), direction) << wanted << " from " << lane;
}

TEST_F(HudWidgets, ThePumpMeterLightsFromTheMiddleAndItsPeaksFallSlowly) {
    const auto canvas =
        LoadObjects(R"(<Object><Canvas/><Object name="Meter" template="hud/PumpMeter"/></Object>)");
    const auto meter = canvas->GetComponentInChildren<HUDPumpMeter>();
    const auto material = canvas->GetComponentInChildren<Engine::MeshGraphic>()->material;

    // Each digit is the state of one of 32 bars: 2 is dark, 1 and 0 are lit. At 0.5 the 16 bars in
    // the middle are lit, with eight dark on either side; at 0.3 it is ten. A low value lights
    // them with 1, a boost or a higher value with 0.
    const struct {
        float value;
        bool isBoosting;
        std::string_view states;
    } cases[] = {
        {0, false, "22222222222222222222222222222222"},    {0.3f, false, "22222222222111111111122222222222"},
        {0.3f, true, "22222222222000000000022222222222"},  {1, false, "00000000000000000000000000000000"},
        {0.5f, false, "22222222000000000000000022222222"},
    };
    for (const auto& [value, isBoosting, states] : cases) {
        meter->UpdateBeat(0, 0.5f, std::vector(64, -0.25f), value, isBoosting);
        std::string shown;
        for (const float state : material->GetFloatArray("_State"))
            shown += std::to_string(Engine::ToInt(state));
        EXPECT_EQ(shown, states) << value;
    }
    // Silence follows the louder samples. The amount expected is 0.784, that is 0.8 less a single
    // fall of 0.016, so a peak sinks a little per update instead of dropping to nothing.
    meter->UpdateBeat(0, 0.5f, std::vector(64, 0.f), 0.5f, false);
    EXPECT_NEAR(material->GetFloatArray("_Amount")[5], 0.3f + 0.5f - 0.016f, 1e-6);

    Step();
    const Engine::Picture picture = Testing::TakePicture();
    const glm::ivec2 middle = picture.size / 2;
    EXPECT_THAT(picture.At(middle.x + 8, middle.y), Testing::LooksLike(*Color::FromHex("#ffc531")));
}

TEST_F(HudWidgets, AnIconPlaysWhatItWasToldBeforeItStarted) {
    const auto object =
        LoadObjects(R"(<Object><SpriteRenderer/><HUDAnimator/><HUDIcon UseAnimatorInParent="false"/>
        <Animator><controller><AnimatorController>
          <State name="Idle"><Go to="Bad" when="SpawnBad"/></State>
          <State name="Bad" length="0.2"><Event call="OnAnimationComplete"/></State>
        </AnimatorController></controller></Animator></Object>)");
    const auto icon = object->GetComponent<HUDIcon>();
    bool isComplete = false;
    icon->OnCompleteCallback = [&] { isComplete = true; };
    // Called before the first frame, so the icon has to remember the order until it has started.
    // It then leads from Idle to Bad, whose event after 0.2 seconds runs the callback.
    icon->RunGetAffected(BattleHandler::AfflictionType::DistortedGlass);
    EXPECT_TRUE(RunUntil([&] { return isComplete; }, 0.5));
}

TEST_F(HudWidgets, APlaceHasItsEndingAndOnlyTheFirstIsWhite) {
    const auto badge = LoadObjects(R"(<Object><HUDPositionFeedback/>
        <Object name="Position"><Text/></Object><Object name="Superscript"><Text/></Object></Object>)")
                           ->GetComponent<HUDPositionFeedback>();
    // Places count from 0, so 3 is shown as 4TH. The ending sits in a text of its own, which is
    // why the two are joined for the comparison.
    for (const auto& [place, shown] : {std::pair{0, "1ST"}, {3, "4TH"}, {4, "5TH"}}) {
        badge->SetPosition(place);
        EXPECT_EQ(badge->text->String() + badge->superScript->String(), shown);
        EXPECT_EQ(badge->text->color == Color::white, place == 0);
    }
    // A negative place means there is none to show, and the text is hidden.
    badge->SetPosition(-1);
    EXPECT_FALSE(badge->text->Owner().IsActive());
}

TEST_F(HudWidgets, StolenPointsSpeedUpAndCompleteOnce) {
    const auto marker =
        LoadObjects("<Object><Animator/><HUDStealScore/></Object>")->GetComponent<HUDStealScore>();
    int completions = 0;
    marker->Animate({0, 0, 0}, {100, 0, 0}, [&] { ++completions; });
    Step(30);
    // Half a second gives a quarter of the way, 0.5 squared times 100, where an even speed would
    // give 50.
    EXPECT_NEAR(marker->Transform().LocalPosition().x, 25, 0.1);
    // The callback is not due yet at 1.4 seconds but has run by 1.6. Resetting afterwards must not
    // run it again.
    RunFor(0.9);
    EXPECT_EQ(completions, 0);
    RunFor(0.2);
    EXPECT_EQ(completions, 1);
    marker->Reset();
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace Vornhalt
