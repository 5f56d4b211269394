/*
 * Walks through the game by simulated keys and taps, from the first scene to the results of a
 * song, once for each pair of language and screen size. The fixture sets size and language before
 * the test body loads the first scene. The test then waits for each flow state by its type, lets
 * the screen settle and takes a picture. Each picture also checks the labels then active, so a
 * missing text is reported with the screen it is on.
 */
#include "engine/scene/Scenes.h"
#include "flow/states/game/StateGame.h"
#include "flow/states/game/StateGamePause.h"
#include "flow/states/game/StateGameResult.h"
#include "flow/states/menu/StateLanguageSelect.h"
#include "flow/states/menu/StateMainMenu.h"
#include "flow/states/menu/StateSelectSongSingleplayer.h"
#include "flow/states/menu/StateTutorial.h"
#include "flow/states/options/StateOptionsMenu.h"
#include "framework/application/ApplicationRunner.h"
#include "framework/application/ApplicationSession.h"
#include "services/settings/LocalSettings.h"
#include "support/InputEvents.h"
#include "support/Pictures.h"
#include "ui/localization/UILocalizationLabel.h"

namespace Vornhalt::Tovrask {
namespace {

using Engine::Key;
using Globalizer::Language;

struct Screen {
    Language language;
    glm::ivec2 size;
};

// GoogleTest finds this overload through the namespace of Screen, so it has to stay beside it. A
// failing case then reads like "German at 1280x720" instead of a dump of bytes.
void PrintTo(const Screen& screen, std::ostream* out) {
    *out << Engine::EnumName(screen.language) << " at " << screen.size.x << "x" << screen.size.y;
}

/// The screens of a first evening with the game, in the languages whose texts run longest or need other
/// glyphs, on a landscape and an upright screen.
class LongTexts : public Testing::EngineTest, public testing::WithParamInterface<Screen> {
public:
    // The parameter is already set when the fixture is constructed. Both values have to be in
    // place before LoadFirstScene runs in the test body.
    LongTexts() {
        host.screen.size = GetParam().size;
        LocalSettings::SetInt("selectedLanguage", static_cast<int>(GetParam().language));
    }

    template <class State>
    static bool IsIn() {
        // The cast also accepts a state derived from the one asked for, and gives false when there
        // is no current state.
        return dynamic_cast<State*>(ApplicationRunner::Current()->asm_.CurrentState().get()) != nullptr;
    }

    /// Presses Enter once a second until the state comes, then lets it settle and takes its picture.
    template <class State>
    bool ConfirmsInto(std::string_view picture) {
        // The state is checked before each press, so no Enter goes to a screen that has already
        // arrived. If the state is current from the start, nothing is pressed at all. After 15
        // presses without it the loop gives up.
        for (int presses = 0; presses < 15 && !IsIn<State>(); ++presses) {
            Type(Key::Enter);
            RunUntil(IsIn<State>, 1);
        }
        RunFor(1.5);
        Picture(picture);
        // Asked again after the settling time, so a state that was merely passed through counts as
        // a failure. The picture is taken in either case and shows where the walk got stuck.
        return IsIn<State>();
    }

    void Type(Key key) {
        Play(*this, Testing::Press(key));
        Play(*this, Testing::Release(key));
    }
    // Half the width is computed from the current screen, so the same tap works on the wide and
    // the upright size.
    void Tap() {
        for (const auto kind : {Engine::FingerEvent::Kind::Down, Engine::FingerEvent::Kind::Up})
            Play(*this, Engine::FingerEvent{1, kind, {host.screen.size.x / 2, 20}});
    }
    /// Takes the screen's picture, and checks that each label on it has its own text in this language: one
    /// without keeps the English that it was authored with.
    void Picture(std::string_view name) const {
        const Screen& screen = GetParam();
        Testing::TakePicture(fmt::format("{}-{}x{}-{}", Engine::EnumName(screen.language), screen.size.x,
                                         screen.size.y, name));
        // An inactive label is skipped, as its text is not on the screen. A failed check does not
        // stop the loop, so one run lists every active label without a text.
        for (const Ref<UILocalizationLabel>& label : Engine::FindAll<UILocalizationLabel>()) {
            if (label->IsActiveAndEnabled()) {
                EXPECT_NE(ApplicationSession::Current().GetString(label->StringID), "")
                    << name << ": " << label->StringID << " on " << label->Owner().Name();
            }
        }
    }
};

TEST_P(LongTexts, AreShownOnEveryScreenOfTheFirstSong) {
    runtime->LoadFirstScene();
    ASSERT_TRUE(RunUntil(IsIn<StateLanguageSelect>));
    RunFor(1.5);
    Picture("Privacy");
    ASSERT_TRUE(ConfirmsInto<StateMainMenu>("Main"));
    EXPECT_EQ(Globalizer::SelectedLanguage(), GetParam().language);

    Type(Key::DownArrow);
    Type(Key::DownArrow);
    ASSERT_TRUE(ConfirmsInto<StateOptionsMenu>("Settings"));
    Type(Key::Escape);
    ASSERT_TRUE(RunUntil(IsIn<StateMainMenu>));
    RunFor(1);

    Type(Key::UpArrow);
    ASSERT_TRUE(ConfirmsInto<StateTutorial>("Tutorial1"));
    // ConfirmsInto has already taken page 1. Four taps here bring pages 2 to 5, and the fifth tap,
    // after the loop, leaves the tutorial.
    for (int page = 2; page <= 5; ++page) {
        Tap();
        RunFor(1);
        Picture(fmt::format("Tutorial{}", page));
    }
    Tap();
    ASSERT_TRUE(RunUntil(IsIn<StateSelectSongSingleplayer>));
    // The state is already current here, so this call presses nothing and just settles and takes
    // the picture. The next call does the confirming.
    ASSERT_TRUE(ConfirmsInto<StateSelectSongSingleplayer>("Songs"));
    ASSERT_TRUE(ConfirmsInto<StateGame>("Game"));
    RunFor(6);
    Type(Key::Escape);
    ASSERT_TRUE(RunUntil(IsIn<StateGamePause>));
    RunFor(1);
    Picture("Pause");
    Type(Key::Enter);
    ASSERT_TRUE(RunUntil(IsIn<StateGameResult>, 200));
    RunFor(4);
    Picture("Results");
}

// Five languages on two sizes make ten cases. The second function names them: 1280x720 is wider
// than high and gives "GermanWide", 720x1280 gives "GermanUpright". The names have to stay unique
// within the suite.
INSTANTIATE_TEST_SUITE_P(, LongTexts, testing::ValuesIn([] {
                             std::vector<Screen> screens;
                             for (const Language language :
                                  {Language::German, Language::Russian, Language::Polish, Language::Japanese,
                                   Language::ChineseSimplified})
                                 for (const glm::ivec2 size : {glm::ivec2{1280, 720}, glm::ivec2{720, 1280}})
                                     screens.push_back({language, size});
                             return screens;
                         }()),
                         [](const auto& info) {
                             return fmt::format("{}{}", Engine::EnumName(info.param.language),
                                                info.param.size.x > info.param.size.y ? "Wide" : "Upright");
                         });

} // namespace
} // namespace Vornhalt::Tovrask
