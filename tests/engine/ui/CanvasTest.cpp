/*
 * Checks how a canvas batches its draws, when a text is rebuilt and how text and layout fit each
 * other. The fixture loads objects under a canvas and runs a step; counting draws then raises the
 * two drawing events by hand, in the order that lets shapes be built before they are listed. Tests
 * change the loaded objects and compare the number of draws, the version of a built shape or the
 * resulting sizes.
 */
#include "engine/ui/canvas/Canvas.h"
#include "engine/content/FieldBinding.h"
#include "engine/core/Strings.h"
#include "engine/render/draw/DrawEvents.h"
#include "engine/render/draw/DrawList.h"
#include "engine/render/draw/View.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/graphics/Text.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class UiCanvas : public Testing::EngineTest {
protected:
    void Load(const std::string& xml) {
        root = LoadObjects("<Object><Canvas/>" + xml + "</Object>");
        Step();
    }

    int CountDraws() {
        DrawList list;
        DrawEvents::Current().onBeforePicture();
        DrawEvents::Current().onOverlay(View{}, list);
        return std::ssize(list.Sort());
    }

    SceneObject& At(std::string_view name) { return root->Transform().FindDescendant(name)->Owner(); }
    Text& TextAt(std::string_view name) { return *At(name).GetComponent<Text>(); }

    Ref<SceneObject> root;
};

TEST_F(UiCanvas, RowsShareDrawsUnlessSomethingLiesBetween) {
    std::string rows;
    for (int i = 0; i < 12; ++i)
        rows += R"(<Object><Rect size="300 50"/><Image/><Text text="Row"/></Object>)";
    Load(R"(<Object name="List"><VerticalLayout/><CanvasGroup/>)" + rows +
         R"(</Object><Object name="Cover" active="false"><Image/></Object>)");
    // The twelve images merge into one draw and the twelve texts into another, as no row overlaps
    // the next. Cover adds a third, because the texts lie between its image and those of the rows.
    EXPECT_EQ(CountDraws(), 2);
    At("Cover").SetActive(true);
    EXPECT_EQ(CountDraws(), 3);
    FieldBinding(At("List"), "CanvasGroup.alpha").Set(0);
    EXPECT_EQ(CountDraws(), 1);
    root->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(CountDraws(), 0);
}

TEST_F(UiCanvas, ATextIsRebuiltOnlyWhenItOrTheAtlasChanges) {
    Load(R"(<Object name="Score"><Rect size="300 50"/><Text text="100"/></Object>
            <Object name="Huge"><Text size="200"/></Object>)");
    Text& score = TextAt("Score");
    // Counts the rebuilds in one step and one picture. Both are needed: the first call returns 1
    // although Load has already run a step.
    const auto rebuilds = [&] {
        const auto before = score.BuiltShape().version;
        Step();
        CountDraws();
        return score.BuiltShape().version - before;
    };
    EXPECT_EQ(rebuilds(), 1);
    score.SetString("100");
    score.CrossFadeColor(Color::red, 1);
    score.RectTransform().SetAnchoredPosition({10, 10});
    EXPECT_EQ(rebuilds(), 0);
    score.SetString("200");
    EXPECT_EQ(rebuilds(), 1);

    // 150 different letters at size 200 overflow the glyph atlas. Its new generation forces Score
    // to be rebuilt although its own string is unchanged, and the next picture is stable again.
    std::u32string many;
    for (char32_t letter = U'一'; many.size() < 150; ++letter)
        many += letter;
    TextAt("Huge").SetString(EncodeUtf8(many));
    EXPECT_EQ(rebuilds(), 1);
    EXPECT_GT(Global<GlyphAtlas>().Generation(), 0);
    EXPECT_EQ(rebuilds(), 0);
}

TEST_F(UiCanvas, TextShrinksToFitOrMakesItsLayoutGrow) {
    Load(R"(<Object name="Title"><Rect size="200 100"/><Text text="Go" size="60" minSize="10"/></Object>
            <Object name="Note"><Rect size="200 0"/><VerticalLayout childWidth="Fill" childHeight="Preferred"/>
              <SizeFitter height="true"/><Object name="Body"><Text text="One"/></Object></Object>)");
    Text& title = TextAt("Title");
    EXPECT_EQ(title.ShownFontSize(), 60);
    title.SetString("Einstellungen");
    // The preferred width is measured at the full size of 60, so a text twice as wide as its 200
    // would be shown at about 30.
    EXPECT_NEAR(title.ShownFontSize(), 60 * 200 / title.PreferredWidth(), 0.5);

    const float lineHeight = RectTransform::Of(At("Note")).Size().y;
    EXPECT_GT(lineHeight, 32);
    TextAt("Body").SetString("Something somewhat lengthened");
    Step();
    // At a width of 200 the longer text takes three lines. The new height passes from the text
    // through the layout to the fitter, which needs the step above.
    EXPECT_FLOAT_EQ(RectTransform::Of(At("Note")).Size().y, 3 * lineHeight);
}

} // namespace
} // namespace Engine
