/*
 * Checks how a material gets its values and states from its own XML, its template and its shader,
 * and what becomes of it when any of these is faulty. The fixture writes art.xml into the test
 * content, and Load fetches materials from it by the name after the "#". Tests that need faulty or
 * further files write them first and then load them. Errors that were logged are taken from the
 * log with TakeLog, which each such test must do after the load.
 */
#include "engine/render/material/Material.h"
#include "engine/content/Assets.h"
#include "engine/render/material/Shader.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Materials : public Testing::EngineTest {
public:
    Materials() {
        // Glass names its template within the same file, as "#Red", and sets no shader of its own.
        // Values that neither of them sets can then come only from shaders/Lit.
        WriteContent("art.xml", R"(<Assets>
            <Material name="Red" shader="shaders/Lit" cull="None"><properties _Color="#f00" _Glow="1"/></Material>
            <Material name="Glass" template="#Red" blend="Alpha"><properties _RimPower="5" _Glow="0"/></Material>
            <Material name="Early" shader="shaders/Sprite" blend="Additive" queue="Sky+1"/>
          </Assets>)");
    }

    static Ref<Material> Load(const std::string& name) { return Assets::Load<Material>("art#" + name); }
};

TEST_F(Materials, TakeWhatTheyDoNotSetFromTheirTemplateAndShader) {
    const Ref<Material> glass = Load("Glass");
    EXPECT_EQ(glass->MainColor(), Color::red);
    // Red does not set _RimPower, so the 3 is the default of the shader. The Lerp test counts on
    // the same 3.
    EXPECT_EQ(Load("Red")->GetFloat("_RimPower"), 3);
    EXPECT_EQ(glass->GetTextureScale(mainTextureId), glm::vec2(1));
    EXPECT_TRUE(glass->HasProperty("_Emission"));
    EXPECT_FALSE(glass->HasProperty("_TintColor"));

    // The cull state comes from Red, while the blend that Glass sets brings the transparent queue
    // and turns off depth writing. Early shows that a queue that is written out wins over the one
    // that follows from the blend.
    EXPECT_EQ(glass->State().cull, Cull::None);
    EXPECT_EQ(glass->State().queue.value, RenderQueue::transparent);
    EXPECT_FALSE(glass->State().depthWrite);
    EXPECT_EQ(Load("Early")->State().queue.value, RenderQueue::sky + 1);
}

TEST_F(Materials, BlendAlsoTheValuesThatOnlyOneOfTwoSets) {
    const Ref<Material> blend = Material::Create(*Load("Red"), "shaders/Lit");
    // _Glow goes from 1 to 0, so a quarter of the way is 0.75. _RimPower is set by Glass alone, so
    // the shader's 3 stands in for Red: 3 + (5 - 3) * 0.25 = 3.5.
    blend->Lerp(*Load("Red"), *Load("Glass"), 0.25f);
    EXPECT_EQ(blend->GetFloat("_Glow"), 0.75f);
    EXPECT_EQ(blend->GetFloat("_RimPower"), 3.5f);
    EXPECT_EQ(blend->Find("_AmbientLight"), nullptr) << "would hide the scene's";
}

TEST_F(Materials, AnOwnCopyLeavesTheSharedOneAloneAndGoesWithItsRenderer) {
    const Ref<MeshRenderer> renderer = Add<MeshRenderer>();
    renderer->SetSharedMaterial(Load("Red"));
    // The first call makes the copy and the next one returns the same copy, which is why the green
    // set through the second call shows in own. The clone is made before the renderer is destroyed
    // and must keep a green copy that does not die with it.
    const Ref<Material> own = renderer->OwnMaterial();
    renderer->OwnMaterial().SetMainColor(Color::green);
    EXPECT_EQ(own->MainColor(), Color::green);
    const Ref<MeshRenderer> clone = Instantiate(renderer);
    DestroyImmediate(renderer->Owner());

    EXPECT_FALSE(own);
    EXPECT_EQ(Load("Red")->MainColor(), Color::red);
    EXPECT_EQ(clone->SharedMaterial()->MainColor(), Color::green);
    EXPECT_EQ(clone->SharedMaterial()->State().cull, Cull::None);
}

// A shader that cannot be read still loads, as one that draws nothing, so that its materials and what uses
// them load too; a faulty material is an error of its own.
TEST_F(Materials, FaultyFilesNameTheirLine) {
    const struct {
        const char *extension, *text, *message;
    } cases[] = {{".shader", "\n#include \"nowhere.glsl\"", ":2: There is no file"},
                 {".shader", "\n#pragma blend Softly", ":2: \"blend\" must be one of"},
                 {".shader", "\n#pragma queue Later", ":2: \"Later\" is not Opaque"},
                 {".shader", "\nuniform vec3 _Size = 1 2;", ":2: \"_Size\" must be 3 numbers"},
                 {".shader", "\nuniform float a,b;", ":2: A uniform is written"},
                 {".shader", "\n#pragma fragment", ":2: \"#pragma vertex\" must come first"},
                 {".shader", "#pragma vertex", ": There is no \"#pragma fragment\""},
                 {".xml", "<Material shader=\"shaders/Lit\">\n<properties _Colour=\"1\"/></Material>",
                  ":2: shaders/Lit.shader has no property \"_Colour\""},
                 {".xml", "<Material/>", ":1: A material needs a shader"}};
    int count = 0;
    for (const auto& [extension, text, message] : cases) {
        // Each case has a path of its own, faulty1 to faulty9, so that none finds the asset or the
        // file of another.
        const std::string path = fmt::format("faulty{}", ++count);
        WriteContent(path + extension, text);
        if (std::string_view(extension) == ".shader") {
            EXPECT_THAT(Assets::Load<Shader>(path)->Problem(), HasSubstr(path + extension + message));
            // ElementsAre with one matcher also demands that the fault is logged once and that
            // nothing else is.
            EXPECT_THAT(TakeLog(Log::Level::Error),
                        testing::ElementsAre(HasSubstr(path + extension + message)));
        } else {
            EXPECT_THAT([&] { Assets::Load<Asset>(path); },
                        ThrowsMessage<ContentError>(HasSubstr(path + extension + message)));
        }
    }
}

TEST_F(Materials, OfAMissingOrUnreadableShaderLoadWithAnyPropertyAndNameTheFile) {
    WriteContent("more.xml", R"(<Assets>
            <Material name="Lost" shader="shaders/Nowhere"><properties _Anything="1"/></Material>
            <Material name="Torn" shader="torn"><properties _Color="#f00"/></Material>
          </Assets>)");
    WriteContent("torn.shader", "#include \"gone.glsl\"\n");
    EXPECT_EQ(Assets::Load<Material>("more#Lost")->shader->Problem(),
              "shaders/Nowhere.shader: There is no such shader");
    EXPECT_THAT(Assets::Load<Material>("more#Torn")->shader->Problem(),
                HasSubstr("torn.shader:1: There is no file"));
    // The missing shader is reported twice, at the line of the material that names it and for the
    // shader file itself, and the torn one once. Their order is left open.
    EXPECT_THAT(TakeLog(Log::Level::Error),
                testing::UnorderedElementsAre(HasSubstr("more.xml:2: There is no Shader \"shaders/Nowhere\""),
                                              HasSubstr("shaders/Nowhere.shader: There is no such shader"),
                                              HasSubstr("torn.shader:1: There is no file \"gone.glsl\"")));
}

} // namespace
