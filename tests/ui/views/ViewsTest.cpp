/*
 * Drives the menu's views through their transitions and answers them by taps and keys, then checks
 * what is shown, returned or recorded. The fixture supplies the loaded menu, the module and the
 * host, and the tests call the views directly. Time matters throughout: a test brings a view in,
 * lets enough time run for its animation, and then taps or reads it. The privacy test uses a
 * fixture of its own, because there the privacy view stands before the menu.
 */
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/host/Preferences.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/application/ApplicationSession.h"
#include "framework/signals/SignalObject.h"
#include "services/saves/SaveObstacle.h"
#include "support/MenuTest.h"
#include "ui/views/FrontViews.h"
#include "ui/views/StatusViews.h"
#include "ui/views/ViewGameInfo.h"
#include "ui/views/ViewGameLoading.h"
#include "ui/views/ViewTutorial.h"
#include "ui/widgets/list/UIList.h"

namespace Vornhalt {
namespace {

using Engine::Key;
using MenuViews = Testing::MenuTest;

TEST_F(MenuViews, AViewLeavesAfterItsAnimationUnlessItIsCalledBack) {
    // With game time standing still, the views have to animate by unscaled time, or they would
    // never leave.
    Engine::Time::SetScale(0);
    for (const Ref<View> view : {Ref<View>(menu->viewLanguageMenu), Ref<View>(menu->viewGameInfo)}) {
        view->TransitionIn();
        RunFor(1);
        view->TransitionOut();
        // Three frames are too few for the leaving animation, so the view must still be active
        // here.
        Step(3);
        EXPECT_TRUE(view->Owner().IsActive()) << view->Name();
        // Calling the view back has to cancel the pending switch-off as well as restore the alpha.
        // The full second that follows is longer than leaving takes, so a switch-off that was
        // still pending would show.
        view->TransitionIn();
        RunFor(1);
        EXPECT_TRUE(view->Owner().IsActive()) << view->Name();
        EXPECT_EQ(view->Owner().GetComponent<Engine::CanvasGroup>()->alpha, 1) << view->Name();
        view->TransitionOut();
        RunFor(0.3);
        EXPECT_FALSE(view->Owner().IsActive()) << view->Name();
    }
}

TEST_F(MenuViews, TheMainMenusButtonsAreReachedByFingerAndByKeys) {
    std::string pressed;
    module->database.GetFirstAttribute<SignalObject>("SignalSelectOptions")->AddListener([&](SignalObject&) {
        pressed += 'O';
    });
    UIList& list = *menu->viewStartMenu->listStart;
    menu->viewStartMenu->TransitionIn();
    list.Populate<int>({1}, nullptr, [&](const int&, Engine::Button&) { pressed += 'P'; });
    // The returned time is 0.03 more than the 0.1 passed in, with one row in the list.
    EXPECT_FLOAT_EQ(View::In(list, true, 0.1f), 0.13f);
    RunFor(0.6);

    Tap(*At<Engine::Button>("*/ViewStartMenu/*/Options"));
    Tap(*list.First());
    // The tap on the first row leaves the selection there, so Down reaches Options and Up returns
    // to the row. Taps and keys thus each add "OP".
    for (const Key key : {Key::DownArrow, Key::Enter, Key::UpArrow, Key::Enter})
        Type(key);
    EXPECT_EQ(pressed, "OPOP");
}

TEST_F(MenuViews, TheTutorialEndsOnItsFifthPageAndStartsOver) {
    // The second round proves that TransitionIn goes back to the first page after the tutorial has
    // been finished.
    for (int round = 0; round < 2; ++round) {
        menu->viewTutorial->TransitionIn();
        for (int page = 1; page <= 5; ++page) {
            EXPECT_EQ(menu->viewTutorial->Owner().GetComponentInChildren<Engine::Image>()->Name(),
                      fmt::format("Image{}", page));
            // The image is checked before moving on, so the fifth call, made while page 5 is
            // shown, is the one that reports the end.
            EXPECT_EQ(menu->viewTutorial->ShowNextTutorial(), page == 5);
        }
    }
}

TEST_F(MenuViews, AFailureNoticeIsAnsweredByATapOnEitherAnswer) {
    for (const Ref<ViewNotice> notice :
         {Ref<ViewNotice>(menu->viewSaveFailed), Ref<ViewNotice>(menu->viewLoadFailed)}) {
        notice->TransitionIn();
        RunFor(1);
        const auto tap = [&](std::string_view part) {
            Tap(*notice->Transform().Find(part)->Owner().GetComponent<Engine::RectTransform>());
            // Taking the answer also clears it, so the result of one tap cannot be mistaken for
            // that of the next.
            return notice->TakeTappedAnswer();
        };
        EXPECT_EQ(tap("Body/Cancel"), ViewNotice::Answer::Cancel) << notice->Name();
        EXPECT_EQ(notice->TakeTappedAnswer(), ViewNotice::Answer::None) << "taken once";
        EXPECT_EQ(tap("Body/Ok"), ViewNotice::Answer::Ok) << notice->Name();
        // Ok was taken by the previous tap, so None here means that the icon itself gives no
        // answer.
        EXPECT_EQ(tap("Body/Icon"), ViewNotice::Answer::None) << notice->Name();
        notice->TransitionOutDirectly();
    }
}

TEST_F(MenuViews, AFailedSaveIsToldWithWhatStandsInTheWayOrElseTheStorage) {
    using Tovrask::SaveObstacle;
    const auto paragraph = [&] {
        return menu->viewSaveFailed->Transform()
            .Find("Body/Paragraph")
            ->Owner()
            .GetComponent<Engine::Text>()
            ->String();
    };
    // The cases share one notice, so each text must replace the one before; the last, without an
    // obstacle, must bring back the general advice about storage. For write protection the path
    // told is the folder, not the save file.
    const struct {
        std::optional<SaveObstacle> obstacle;
        std::string told;
    } cases[] = {
        {SaveObstacle{SaveObstacle::Kind::NotAPlainFile, "/games/save.dat"},
         "/games/save.dat is a link, a folder"},
        {SaveObstacle{SaveObstacle::Kind::AnothersFile, "/games/save.dat"},
         "/games/save.dat belongs to another user"},
        {SaveObstacle{SaveObstacle::Kind::WriteProtected, "/games"}, "/games may not be written"},
        {std::nullopt, "Check that there is free storage"},
    };
    for (const auto& [obstacle, told] : cases) {
        menu->viewSaveFailed->TellWhy(obstacle);
        EXPECT_THAT(paragraph(), testing::HasSubstr(told));
    }
}

TEST_F(MenuViews, OnlyALongLoadShowsTheSpinner) {
    menu->viewGameLoading->TransitionIn();
    // The two checks fall 0.9 s and 1.1 s after the view comes in, so the spinner's delay must lie
    // between them.
    RunFor(0.9);
    EXPECT_FALSE(menu->viewGameLoading->loadingTriangle->IsEnabled());
    RunFor(0.2);
    EXPECT_TRUE(menu->viewGameLoading->loadingTriangle->IsEnabled());
}

class PrivacyScreen : public Testing::MenuTest {
public:
    // Constructed with false, the fixture has the privacy view up without the test having to open
    // it.
    PrivacyScreen() : MenuTest(false) {}
};

TEST_F(PrivacyScreen, KeepsTheKeysFromTheMenuBehindAndRecordsTheAnswer) {
    int chosen = 0;
    UIList& list = *menu->viewLanguageMenu->list;
    menu->viewLanguageMenu->TransitionIn();
    // A row of the menu behind is selected on purpose: if the keys meant for the privacy view
    // leaked through, Enter would raise chosen.
    list.Populate<int>({1}, nullptr, [&](const int&, Engine::Button&) { ++chosen; }).front()->Select();
    RunFor(0.5);
    // The game shows no advertising, so it is not offered as on.
    EXPECT_EQ(TextAt("*/ViewPrivacy/*/Value"), "OFF");

    Tap(*At<Engine::Button>("*/ViewPrivacy/*/Policy"));
    EXPECT_THAT(host.openedAddresses,
                testing::ElementsAre(testing::MatchesRegex("file:///.*/pages/privacy.html")));
    // One Enter turns the value from OFF to on and the other gives the answer. That is why
    // personalised ads are recorded as accepted below, both in the session and in the preferences.
    for (const Key key : {Key::DownArrow, Key::Enter, Key::DownArrow, Key::Enter})
        Type(key);
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(ApplicationSession::OnlineUserData().acceptedVersionGDPR, 1);
    EXPECT_TRUE(ApplicationSession::OnlineUserData().hasPersonalizedAds);
    EXPECT_EQ(Engine::Preferences::GetInt("privacyVersion"), 1);
    // The fallback of 0 differs from the expected 1, so a value that was never stored fails the
    // check.
    EXPECT_EQ(Engine::Preferences::GetInt("personalizedAds", 0), 1);

    // Once the view is answered, the same key must reach the row that was selected behind it.
    Type(Key::Enter);
    EXPECT_EQ(chosen, 1);
}

} // namespace
} // namespace Vornhalt
