/*
 * Loads result, song and highscore widgets from markup or game templates, feeds them values and
 * reads back the texts, images and bars a player would see. Place puts a template under a fresh
 * canvas and keeps that canvas in root, and TextAt and the tests' own lambdas search from there. A
 * test must therefore fill root before it reads. Several tests feed one widget repeatedly, so that
 * leftovers of an earlier value would show.
 */
#include "audio/cutscene/LinkedValues.h"
#include "engine/animation/timeline/Timeline.h"
#include "engine/content/Assets.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/application/ApplicationSession.h"
#include "services/badges/BadgeDefinitions.h"
#include "services/profile/LevelScores.h"
#include "support/EngineTest.h"
#include "ui/highscores/HighScoreItem.h"
#include "ui/results/UIPlayerResult.h"
#include "ui/songs/SongMenuItem.h"
#include "ui/songs/UISpectogramProgressBar.h"

namespace Vornhalt {
namespace {

class ResultWidgets : public Testing::EngineTest {
public:
    ResultWidgets() { ApplicationSession::Initialize(); }

    template <class T>
    Ref<T> Place(const std::string& path) {
        root = LoadObjects("<Object name='Canvas'><Canvas/><Object template='" + path + "'/></Object>");
        return root->GetComponentInChildren<T>();
    }

    std::string TextAt(std::string_view path) const {
        return root->Transform().Find(path)->Owner().GetComponent<Engine::Text>()->String();
    }

    Ref<Engine::SceneObject> root;
};

TEST(LetterRating, StartsAtEachLimit) {
    // A limit belongs to the better grade: 0.649 is still E+, while 0.65 is D-. NaN must end in
    // the lowest grade, and 0.99 is not yet A+.
    const std::pair<float, const char*> cases[] = {{NAN, "F-"},    {0.199f, "F-"}, {0.2f, "F"},
                                                   {0.649f, "E+"}, {0.65f, "D-"},  {0.97f, "A-"},
                                                   {0.99f, "A"},   {1, "A+"}};
    for (const auto& [percent, rating] : cases)
        EXPECT_EQ(UIPlayerResult::GetRating(percent), rating) << percent;
}

TEST_F(ResultWidgets, ACountOverPartOfItsRangeStaysWhereItEnded) {
    root = LoadObjects(R"(
        <Object name="Count">
          <Text/>
          <Timeline playOnEnable="true"/>
          <TextValueCounter text="." duration="1" format="{0:0}">
            <To defaultValue="100"/><startPercent defaultValue="0.2"/><endPercent defaultValue="0.8"/>
          </TextValueCounter>
        </Object>)");
    const Ref<Engine::Text> text = root->GetComponent<Engine::Text>();
    // Half the duration shows half of 100. After the end the text must stay at 80, the endPercent
    // share of 100, and not run on to 100.
    root->GetComponent<Engine::Timeline>()->SetRunningTime(0.5f);
    EXPECT_EQ(text->String(), "50");
    RunFor(1);
    EXPECT_EQ(text->String(), "80");
}

TEST_F(ResultWidgets, ASongRowHoldsOneBadgeAndTakesFForAnUnknownRating) {
    const Ref<SongMenuItem> row = Place<SongMenuItem>("ui/songs/Row");
    const auto badges = Engine::Assets::Load<BadgeDefinitions>("ui/results/Badges");
    const Ref<Engine::Transform> holder = root->Transform().Find("*/SongRatingHolder");
    const auto shownBadges = [&] {
        std::string names;
        // Joining the first six letters of each image's name reveals a second badge as a longer
        // string and a missing one as an empty string.
        for (const Ref<Engine::Image>& badge : holder->Owner().GetComponentsInChildren<Engine::Image>())
            names += badge->Name().substr(0, 6);
        return names;
    };

    const struct {
        float percent;
        int rating;
        const char *badges, *percentText;
    } cases[] = {{0.999f, 4, "BadgeA", "99%"},
                 {1, 7, "BadgeF", "100%"},
                 {0.5f, -1, "BadgeF", "50%"},
                 {0, 3, "", "0%"}};
    // The row is reused without a step in between, so a new badge must replace the old one at
    // once, and 0 percent must remove it even with a valid rating. 0.999 gives "99%" because the
    // share is cut, not rounded.
    for (const auto& [percent, rating, expected, percentText] : cases) {
        row->SetSongPercent({.percent = percent}, Difficulty::Hard, badges->SmallBadges, rating);
        EXPECT_EQ(shownBadges(), expected) << rating;
        EXPECT_EQ(TextAt("*/SongPercent"), percentText);
    }
}

TEST_F(ResultWidgets, TheSpectrumIsLitAsFarAsItsProgress) {
    const auto spectrum = Place<UISpectogramProgressBar>("ui/songs/Spectrum");
    const auto litBars = [&] {
        return std::ranges::count_if(root->GetComponentsInChildren<UISpectogramBar>(), [](auto bar) {
            return bar->Owner().template GetComponent<Engine::Image>()->IsEnabled();
        });
    };
    // Of 30 bars, 0.25 makes 7.5 and lights 8, while 0.75 makes 22.5 and lights 22, which fits
    // rounding halves to even. A share of 2 stops at 30.
    for (const auto& [percent, lit] : {std::pair{0.25f, 8}, {0.75f, 22}, {2.f, 30}}) {
        spectrum->SetPercent(percent);
        Step();
        EXPECT_EQ(litBars(), lit) << percent;
    }
    // A second argument of 0 must leave the bars dark, not light them all as an overlarge share
    // does.
    spectrum->SetProgress(3, 0);
    EXPECT_EQ(litBars(), 0);
}

TEST_F(ResultWidgets, AHighscoreRowLeavesOutWhatIsNotKnown) {
    const Ref<HighScoreItem> row = Place<HighScoreItem>("ui/highscores/Row");
    const auto shown = [&] {
        return TextAt("*/Rank") + "|" + TextAt("*/SongPercentage") + "|" + TextAt("*/SongScore");
    };
    row->SetData({.rank = 3, .percentage = 87, .score = 1200});
    EXPECT_EQ(shown(), "3|87%|1200");
    // The same row is filled again, so 87% and 1200 must give way to empty texts, not to zeros.
    row->SetData(*HighScoreItem::LoadingRows().front());
    EXPECT_EQ(shown(), "◢◤||");
}

} // namespace
} // namespace Vornhalt
