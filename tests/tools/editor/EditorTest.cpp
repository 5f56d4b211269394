/*
 * Drives the chart editor's view and window without a user: a test sets the window's range,
 * selection, notes or step, calls Render and reads what the window corrected or drew. The range is
 * in fractions of the song, the selection and the notes in seconds. Render is where the bounds are
 * applied, so values set directly stay as they are until then. The waveform, menus and path
 * encoding are tested through their own calls, and the last test loads the whole editor scene and
 * compares what it draws with its chart.
 */
#include "engine/audio/AudioClip.h"
#include "engine/render/texture/Texture.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/application/ApplicationSession.h"
#include "gameplay/chart/Difficulty.h"
#include "input/RemapInputHelper.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"
#include "tools/editor/BezierEditorHelper.h"
#include "tools/editor/IngameEditorAudio.h"
#include "tools/editor/IngameEditorWindow.h"
#include "tools/editor/ViewEditor.h"
#include "ui/localization/Globalizer.h"
#include "ui/widgets/list/UIList.h"

namespace Vornhalt {
namespace {

using Engine::Ref;
using Modules::MenuModules::ViewEditor;
using Dirt = IngameEditorWindow::DirtFlags;

/// The editor's view on a canvas of its own, with no level: a beat lasts 1.2 s.
class Editor : public Testing::EngineTest {
public:
    Editor() {
        LoadObjects(R"(
            <Object name="Camera" layer="UI"><Camera clearFlags="Color" cullingMask="UI"/></Object>
            <Object name="Canvas" layer="UI">
              <Canvas/>
              <CanvasScaler/>
              <Object template="tools/editor/ViewEditor"/>
            </Object>)");
        view = Engine::FindAll<ViewEditor>().at(0);
        view->SetActive(true);
        window = view->editorWindow;
        Step();
        // With 100 s, a range of 0.2 to 0.9 means 20 s to 90 s. It is set after the first step, so
        // the tests start from this length.
        window->songLength = 100;
    }

    /// The drawn images that are clones of a template.
    int CountShown(IngameEditorWindow::Sprite sprite) const {
        const std::string& name = window->Templates[static_cast<std::size_t>(sprite)]->Owner().Name();
        int count = 0;
        for (const Ref<Engine::Transform>& child : window->Transform().Children())
            count += child->Owner().IsActive() && child->Owner().Name() == name;
        return count;
    }

    Ref<ViewEditor> view;
    Ref<IngameEditorWindow> window;
};

TEST_F(Editor, KeepsTheViewOrderedWithinTheSongAndAtLeastFourBeatsLong) {
    window->range = {0.9f, 0.2f};
    window->selectionA = window->selectionB = 50;
    window->Render(Dirt::Everything);
    EXPECT_EQ(window->range, glm::vec2(0.2f, 0.9f));

    // The view may run past the end by a tenth of the song, so 1.3 is cut to 1.1.
    window->range = {0.2f, 1.3f};
    window->Render(Dirt::Everything);
    EXPECT_FLOAT_EQ(window->range.y, 1.1f);

    // 0.01 of the song is 1 s, which is widened to four beats, 4 * 1.2 = 4.8 s. The selection's
    // swapped ends are put in order in the same call.
    window->range = {0, 0.01f};
    window->selectionA = 5;
    window->selectionB = 2;
    window->Render(Dirt::Everything);
    EXPECT_NEAR(window->RangeLength(), 4.8f, 1e-4);
    EXPECT_EQ(window->selectionA, 2);
    EXPECT_EQ(window->selectionB, 5);

    // The selection may start one beat before the song, so -10 becomes -1.2, even when the
    // selection alone is rendered.
    window->selectionA = -10;
    window->Render(Dirt::Selection);
    EXPECT_FLOAT_EQ(window->selectionA, -1.2f);
}

TEST_F(Editor, DrawsBeatLinesAtMostFiftyToAViewAndNotesSmallerInALongView) {
    window->range = {0, 0.6f};
    window->selectionA = window->selectionB = 30;
    window->strums = {{.time = 10, .lane = 1},
                      {.time = 20, .length = 2, .lane = 2},
                      {.time = 25, .type = StrumType::Pickup}};
    window->Render(Dirt::Everything);
    // A quarter beat of 0.3 s doubles to 1.2 s before no more than 50 fit into 60 s.
    EXPECT_EQ(CountShown(IngameEditorWindow::Sprite::BeatLine), 50);
    // The pickup is not among these images, and the one note with a length gets a hold besides its
    // head.
    EXPECT_EQ(CountShown(IngameEditorWindow::Sprite::Strum), 2);
    EXPECT_EQ(CountShown(IngameEditorWindow::Sprite::StrumHold), 1);
    EXPECT_EQ(CountShown(IngameEditorWindow::Sprite::VerticalLine), 1);

    const auto noteScale = [this] {
        for (const Ref<Engine::Transform>& child : window->Transform().Children())
            if (child->Owner().IsActive() && child->Owner().Name() == "Strum")
                return child->LocalScale().x;
        return 0.f;
    };
    EXPECT_FLOAT_EQ(noteScale(), 0.1f);
    // From 9 s to 11 s is too short and grows to 4.8 s, with the note at 10 s still in view and
    // drawn at full size.
    window->range = {0.09f, 0.11f};
    window->selectionA = window->selectionB = 10;
    window->Render(Dirt::Everything);
    EXPECT_FLOAT_EQ(window->RangeLength(), 4.8f);
    EXPECT_FLOAT_EQ(noteScale(), 1);
}

TEST_F(Editor, RoundsHoldsToEighthsOfABeatAndDropsThoseUnderAQuarter) {
    // An eighth of a beat is 0.15 s and a quarter 0.3 s: 0.4 / 0.15 = 2.67 rounds to 3 eighths,
    // 0.45 s, while 0.2 lies under a quarter and becomes 0.
    const struct {
        float length, rounded;
    } cases[] = {{-1, 0}, {0.2f, 0}, {0.3f, 0.3f}, {0.4f, 0.45f}, {0.7f, 0.75f}};
    for (const auto& [length, rounded] : cases)
        EXPECT_NEAR(window->RoundStrumLength(length), rounded, 1e-5) << length;
}

TEST_F(Editor, ACursorWithoutAStepIsNotRoundedAndItsSelectionIsFourWide) {
    window->SetEditMode(IngameEditorWindow::EditMode::Creating);
    // Step 4 stands for no step, so the cursor keeps 3.33; step 0 below takes it to 3.3, which is
    // 11 quarter beats of 0.3 s.
    window->stepIndex = 4;
    window->range = {0, 0.1f};
    window->selectionA = window->selectionB = 3.33f;
    window->Render(Dirt::Everything);
    EXPECT_FLOAT_EQ(window->RoundedCursor(), 3.33f);
    EXPECT_TRUE(window->Selection->Owner().IsActive());
    EXPECT_FLOAT_EQ(Engine::RectTransform::Of(window->Selection->Owner()).Size().x, 4);

    window->stepIndex = 0;
    EXPECT_FLOAT_EQ(window->RoundedCursor(), 3.3f);
}

TEST_F(Editor, TheWaveformReadsNeitherTheFirstValueNorASpanTooShortForOne) {
    const Ref<Engine::AudioClip> clip = Engine::CreateAsset<Engine::AudioClip>(*window);
    // Four seconds: a lone 1 at the first sample, silence up to 1 s, then a steady 0.5.
    std::vector<float> samples(48000 * 4, 0.f);
    samples[0] = 1;
    std::fill(samples.begin() + 48000, samples.end(), 0.5f);
    clip->SetSamples(samples, 1, 48000);
    window->SetClip(clip);
    IngameEditorAudio& strip = *window->audioVisualization;

    // The one sample in this span that is not 0 is the first, so a bar above 0 would mean that it
    // was read.
    strip.Render(0, 0.5f);
    EXPECT_THAT(strip.BarValues(), testing::Each(0.f));
    // 0.0001 s holds 4.8 samples, too few to give the bars a value, though the sound there is 0.5.
    strip.Render(1, 1 + 0.0001f);
    EXPECT_THAT(strip.BarValues(), testing::Each(0.f));
    strip.Render(1, 3);
    EXPECT_THAT(strip.BarValues(), testing::Each(testing::FloatNear(0.25f, 1e-4)));

    // The clip is 4 s long, so a start at 10 s lies past its end and is moved back to about 3 s.
    strip.Play(10);
    Step();
    EXPECT_NEAR(strip.Time(), 3, 0.05);
    window->CleanupClip();
    EXPECT_FALSE(window->IsPlaying());
}

TEST_F(Editor, TheViewNamesItsSongAndModeAndShowsTheRightIndicator) {
    view->SetName("");
    EXPECT_EQ(view->SongName->String(), "???");
    // The difficulty is a text of the selected language, and is capitalised as that language writes; the
    // mode is the editor's own word.
    ApplicationSession::Current();
    // Turkish shows whether capitals follow the language: its i becomes İ, where plain rules give
    // I.
    Globalizer::SetSelectedLanguage(Globalizer::Language::Turkish);
    view->SetDifficulty(Difficulty::Beginner);
    EXPECT_EQ(view->Difficulty->String(), "ACEMİ");
    view->SetEditMode(IngameEditorWindow::EditMode::InMenu);
    EXPECT_EQ(view->Mode->String(), "> INMENU <");
    EXPECT_FALSE(view->IndicatorListSelect->IsActive());
    EXPECT_FALSE(view->IndicatorListCreate->IsActive());
    view->SetEditMode(IngameEditorWindow::EditMode::Creating);
    EXPECT_TRUE(view->IndicatorListCreate->IsActive());

    view->ShowLoading(false);
    EXPECT_FALSE(view->Loading->Owner().IsActive());
    EXPECT_TRUE(window->Owner().IsActive());
}

TEST_F(Editor, OpensItsOptionsOnTheFirstRowAndPutsThemAwayWithTheView) {
    LoadObjects(R"(<Object><EventSystem/></Object>)");
    Step();
    view->OpenOptionsMenu();
    ASSERT_EQ(view->ListOptions->Buttons().size(), 2u);
    EXPECT_EQ(RemapInputHelper::GetCurrentSelectedObject(),
              Ref<Engine::SceneObject>(view->ListOptions->Buttons().front()->Owner()));
    view->CloseOptionsMenu();
    EXPECT_FALSE(view->ListOptions->Owner().IsActive());
    // Closing also drops the selection, so no hidden row stays selected.
    EXPECT_FALSE(RemapInputHelper::GetCurrentSelectedObject());

    view->OpenOptionsMenu();
    view->TransitionOutDirectly();
    EXPECT_FALSE(view->Owner().IsActive());
}

TEST(BezierEditorHelper, SpreadsAValueOverFourBytesAndAPathOverThreePixelsAPoint) {
    using Bytes = std::array<std::uint8_t, 4>;
    EXPECT_EQ(BezierEditorHelper::EncodeFloatRGBA(0), (Bytes{0, 0, 0, 0}));
    // 0.5 * 255 is 127.5, and the fraction is cut off.
    EXPECT_EQ(BezierEditorHelper::EncodeFloatRGBA(0.5f), (Bytes{127, 127, 127, 0}));
    // Values over 1 encode as 1.
    EXPECT_EQ(BezierEditorHelper::EncodeFloatRGBA(7), BezierEditorHelper::EncodeFloatRGBA(1));
}

TEST_F(Editor, EncodesAPathAsOneRowOfPixels) {
    const std::array<glm::vec3, 2> path{glm::vec3(0), glm::vec3(50, -50, 0)};
    const Ref<Engine::Texture> texture = BezierEditorHelper::EncodeBeizerToTexture(path, 100, *window);
    EXPECT_EQ(texture->Size(), glm::ivec2(6, 1));
    // A pixel has four bytes and a point three pixels, so the second point begins at byte 12. The
    // first point's x of 0 becomes 0.5, hence 127 in byte 0.
    const std::span<std::uint8_t> bytes = texture->EditPixels();
    // The second point's x is 50 / 100 + 0.5 = 1, and its y 0.
    EXPECT_EQ(bytes[3 * 4], BezierEditorHelper::EncodeFloatRGBA(1)[0]);
    EXPECT_EQ(bytes[4 * 4], 0);
    EXPECT_EQ(bytes[0], 127);
}

using EditorScene = Testing::EngineTest;

TEST_F(EditorScene, ShowsAShippedChartBesideItsWaveformAsTheSongPlays) {
    Engine::Scenes::Load("Editor", Engine::LoadMode::Additive);
    RunFor(30);
    const Ref<ViewEditor> view = Engine::FindAll<ViewEditor>().at(0);
    const IngameEditorWindow& window = *view->editorWindow;
    EXPECT_TRUE(window.IsPlaying());
    EXPECT_GT(window.PlayHeadTime(), 29);
    EXPECT_EQ(view->SongName->String(), "Iron Bloom");
    EXPECT_GT(std::ranges::count_if(window.audioVisualization->BarValues(),
                                    [](float value) { return value > 0.05f; }),
              64);
    // Taps and holds are drawn, each with its stem; the chart's other notes are not.
    const auto inView = [&](const Strum& note) {
        // A hold that began before the view but reaches into it counts as in view.
        return note.type != StrumType::Pickup && note.time + note.length >= window.RangeA() &&
               note.time <= window.RangeB();
    };
    const auto drawn = [](std::string_view name) {
        return std::ranges::count_if(
            Engine::FindAll<Engine::Image>(), [name](const Ref<Engine::Image>& image) {
                return image->Owner().IsActiveInHierarchy() && image->Owner().Name() == name;
            });
    };
    EXPECT_EQ(drawn("Strum"), std::ranges::count_if(window.strums, inView));
    // Without this, a view with no notes would pass the comparison above as 0 == 0.
    EXPECT_GE(drawn("Strum"), 3);
    const Engine::Picture picture = Testing::TakePicture("Editor");
    EXPECT_EQ(picture.size, glm::ivec2(1280, 720));
}

} // namespace
} // namespace Vornhalt
