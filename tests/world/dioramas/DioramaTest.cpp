/*
 * Loads the dioramas named in the database and checks which view films, how the camera flies to
 * the level selection, and what picture the loading view gets. The fixture adds the scenes to the
 * module in the database's order, and the tests then pick a diorama and a view by index. The
 * module keeps the current choice, so each request is judged against the one before it.
 */
#include "engine/content/Assets.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/texture/RenderTexture.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"
#include "world/dioramas/DioramaModule.h"

namespace {

using namespace Vornhalt;

class Dioramas : public Testing::EngineTest {
public:
    Dioramas() {
        // The module is declared further down but is set before this body runs. Each scene's first
        // root must carry the scene root component, which is what gets added.
        for (const std::string& name : module->database.GetFirstAttribute<DioramaDatabase>()->dioramas)
            module->AddDioramaScene(Engine::Scenes::Load(name, Engine::LoadMode::Additive)
                                        ->Roots()[0]
                                        ->GetComponent<DioramaSceneRoot>());
    }

    // Names each view found as its scene's root and its own name, such as "DioramaMenu/Result".
    // The tests count on hidden views being left out.
    static std::vector<std::string> Filming() {
        std::vector<std::string> views;
        for (const auto& camera : Engine::FindAll<DioramaScene>())
            views.push_back(camera->Transform().Root().Name() + "/" + camera->Name());
        return views;
    }

    Ref<DioramaModule> module = Engine::Resources::Load<DioramaModule>("DioramaModule");
};

// Diorama numbers out of range, -1 and 99, are refused and leave the former view filming. A view
// number out of range, 7, is accepted: the main menu's view films, while the module goes on
// reporting 7.
TEST_F(Dioramas, ShowOneViewAtATime) {
    const struct {
        int diorama, view;
        bool isShown;
        const char* filming;
    } steps[] = {{0, DioramaModule::SCENE_INDEX_MAINMENU, true, "DioramaMenu/MainMenu"},
                 {0, DioramaModule::SCENE_INDEX_RESULT, true, "DioramaMenu/Result"},
                 {-1, 0, false, "DioramaMenu/Result"},
                 {99, 0, false, "DioramaMenu/Result"},
                 {1, DioramaModule::SCENE_INDEX_SELECT, true, "DioramaWorld0/Select"},
                 {1, 7, true, "DioramaWorld0/MainMenu"}};
    for (const auto& [diorama, view, isShown, filming] : steps) {
        EXPECT_EQ(module->ShowDioramaScene(true, diorama, view), isShown);
        Step();
        EXPECT_THAT(Filming(), testing::ElementsAre(filming));
    }
    EXPECT_EQ(module->CurrentDioramaSceneIndex(), 7);

    module->HideDiorama();
    // Looked at without a step in between: hiding takes effect at once.
    EXPECT_THAT(Filming(), testing::IsEmpty());
    EXPECT_EQ(module->CurrentDioramaIndex(), -1);
    EXPECT_FALSE(module->GetActiveDioramaCamera());
    EXPECT_EQ(PVBehaviour::LoggedFailureCount(), 0);
}

TEST_F(Dioramas, FlyTheirCameraToTheSelectionWhichThenTakesOver) {
    ASSERT_TRUE(module->ShowDioramaScene(true, 1, DioramaModule::SCENE_INDEX_MAINMENU));
    Step();
    const Ref<Engine::Camera> flying = module->GetActiveDioramaCamera()->Camera();
    const Ref<Engine::Camera> goal = module->GetDioramaCamera(DioramaModule::SCENE_INDEX_SELECT)->Camera();
    const glm::vec3 start = flying->Transform().Position();
    const glm::vec3 end = goal->Transform().Position();
    // The share of the way flown is a division by this distance, and it tells little when the two
    // cameras stand close together.
    ASSERT_GT(glm::distance(start, end), 1);
    int completions = 0;
    flying->StartRoutine(module->LerpActiveCameraToLevelSelect(1, [&] { ++completions; }));
    RunFor(0.5);
    // Halfway through the second, between 40 and 50 % of the way must be done. The goal's object
    // is already active by then, but its camera does not film yet.
    EXPECT_NEAR(glm::distance(flying->Transform().Position(), start) / glm::distance(end, start), 0.45, 0.05);
    EXPECT_FALSE(goal->IsEnabled());
    EXPECT_TRUE(goal->Owner().IsActiveInHierarchy());
    RunFor(0.6);
    // After 1.1 seconds the flight is over: the callback has come exactly once, the goal films,
    // and the camera that flew is back where it started.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(goal->IsEnabled());
    // The view's own sway moves it on a little from there.
    EXPECT_LT(glm::distance(flying->Transform().Position(), start), 0.1f);
}

TEST_F(Dioramas, DrawBehindTheMenusWithoutAnError) {
    Engine::Quality::Select(0);
    const int count = std::ssize(module->database.GetFirstAttribute<DioramaDatabase>()->dioramas);
    for (int diorama = 0; diorama < count; ++diorama) {
        // A view that cannot be shown ends the test there, and errors logged while drawing are
        // gathered and checked once at the end.
        for (const int view : {DioramaModule::SCENE_INDEX_SELECT, DioramaModule::SCENE_INDEX_RESULT,
                               DioramaModule::SCENE_INDEX_MAINMENU}) {
            ASSERT_TRUE(module->ShowDioramaScene(true, diorama, view));
            Step(2);
            Testing::TakePicture(fmt::format("Diorama{}-{}", diorama, view));
        }
    }
    EXPECT_THAT(TakeLog(Engine::Log::Level::Error), testing::IsEmpty());
}

TEST_F(Dioramas, GiveTheLoadingViewTheirPicture) {
    module->ShowDioramaScene(false, 0, DioramaModule::SCENE_INDEX_MAINMENU);
    Step();
    const Engine::Picture screen = Testing::TakePicture();
    const auto texture = module->GetActiveDioramaCamera()->GetOrRenderLoadingTexture();
    const glm::ivec2 middle = screen.size / 2;
    // The middle must have some blue in it, or two black pictures would pass as alike.
    EXPECT_GT(screen.At(middle.x, middle.y).b, 0.1f);
    EXPECT_THAT(Engine::Graphics::Read(*texture).At(middle.x, middle.y),
                Testing::LooksLike(screen.At(middle.x, middle.y)));
    // A texture left as the target would keep the camera drawing into it instead of onto the
    // screen.
    EXPECT_FALSE(module->GetActiveDioramaCamera()->Camera()->targetTexture);

    // A request for half the screen's size gets the same texture back, while one pixel more than
    // the screen each way gets a texture of just that size.
    EXPECT_EQ(DioramaSceneCamera::GetRenderTexture(middle), texture.As<Engine::RenderTexture>());
    EXPECT_EQ(DioramaSceneCamera::GetRenderTexture(screen.size + 1)->Size(), screen.size + 1);
}

} // namespace
