/*
 * Renders small scenes with image effects and compares single pixels of the result. The fixture
 * sets the screen size and writes the quality levels and the Dimmer shader before it restarts the
 * runtime. A test then places quads, makes a camera with the effects it is about, and takes
 * pictures before and after a change. The pixel positions follow from the scale of ten pixels to a
 * unit at distance 9. The last test leaves pictures aside and checks the pool of temporary
 * textures.
 */
#include "engine/render/camera/Camera.h"
#include "engine/render/material/Material.h"
#include "engine/render/post/Bloom.h"
#include "engine/render/post/DepthOfField.h"
#include "engine/render/post/PostProcessVolume.h"
#include "engine/render/texture/RenderTexture.h"
#include "engine/scene/Instantiate.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace {

using namespace Engine;
using Testing::LooksLike;
using Testing::TakePicture;

/// Halves the brightness.
class Dimmer final : public ImageEffect {
public:
    void Render(const FilterContext& context) override {
        // The material needs the Dimmer.shader that the PostEffects constructor writes.
        Material& material = OwnMaterial(*this, "Dimmer");
        Graphics::Blit(&context.source, context.destination, material);
    }
};

/// A screen of 320 by 180 pixels. At a distance of 9 a unit is ten of them.
class PostEffects : public Testing::EngineTest {
public:
    PostEffects() {
        host.screen.size = {320, 180};
        WriteContent("Project.xml", R"(<Project><qualityLevels>
            <Level name="Full" bloomDivisor="2" hasHdr="true"/>
            <Level name="Bare" bloomDivisor="0" hasLensEffects="false" hasAntialiasing="false"/>
          </qualityLevels></Project>)");
        WriteContent("Dimmer.shader", "#include \"shaders/include/BlitStage.glsl\"\n#pragma fragment\n"
                                      "void main() { outColor = texture(_MainTex, uv) * 0.5; }");
        // The screen size and the files above have to be in place before the runtime starts anew
        // with them. Full is then level 0 and Bare level 1.
        Restart();
    }

    Ref<Camera> CameraWith(std::string_view effects) {
        return LoadObjects(fmt::format(R"(<Object><Camera fieldOfView="90"/>
                <PostProcessVolume><effects>{}</effects></PostProcessVolume></Object>)",
                                       effects))
            ->GetComponent<Camera>();
    }

    void Quad(std::string_view attributes) {
        LoadObjects(fmt::format(R"(<Object><MeshFilter><mesh><Mesh><shapes><Quad {}/></shapes></Mesh></mesh>
            </MeshFilter><MeshRenderer><material><Material shader="shaders/Unlit"/></material></MeshRenderer>
            </Object>)",
                                attributes));
    }
};

TEST_F(PostEffects, BloomGlowsAroundBrightThingsAsItIsSet) {
    Quad(R"(size="2" position="0 0 9" color="0.8 0 0")");
    const Ref<Camera> camera = CameraWith(R"(<Bloom intensity="0.1" diffusion="8"/>)");
    const Ref<Bloom> bloom = camera->Owner().GetComponent<PostProcessVolume>()->Find<Bloom>();
    // The quad reaches from x = 150 to 170, so this pixel is just outside it and gets light from
    // the bloom alone.
    const auto beside = [] { return TakePicture().At(172, 90).r; };
    const float glow = beside();
    EXPECT_GT(glow, 0.05f);
    EXPECT_THAT(TakePicture().At(10, 10), LooksLike(Color::black));

    bloom->intensity = 0.2f;
    EXPECT_NEAR(beside(), 2 * glow, 0.02f);
    bloom->dirtTexture = Texture::Create(*bloom, {1, 1});
    bloom->dirtTexture->SetPixels(std::array{Color::white});
    // White dirt at this intensity adds as much light as the bloom itself, so twice the first glow
    // becomes four times.
    bloom->dirtIntensity = 10;
    EXPECT_NEAR(beside(), 4 * glow, 0.03f);

    // Fifteen pixels from the edge shows how far the glow spreads, which diffusion governs.
    const float wide = TakePicture().At(185, 90).r;
    bloom->diffusion = 1;
    EXPECT_LT(TakePicture().At(185, 90).r, wide / 2);
    // The quad's red of 0.8 is below this threshold, so nothing is left to glow.
    bloom->threshold = 0.85f;
    EXPECT_EQ(beside(), 0);
}

TEST_F(PostEffects, AClonedVolumeHasEffectsOfItsOwn) {
    const auto volume = CameraWith(R"(<Bloom intensity="0.1"/>)")->Owner().GetComponent<PostProcessVolume>();
    const Ref<PostProcessVolume> clone = Instantiate(volume);
    // If both volumes shared one effect, the clone would now read 1, or hold an effect destroyed
    // with the first volume.
    volume->Find<Bloom>()->intensity = 1;
    DestroyImmediate(volume->Owner());
    EXPECT_EQ(clone->Find<Bloom>()->intensity, 0.1f);
}

TEST_F(PostEffects, AntialiasingSoftensStepsAndTheVignetteDarkensCornersButNotAtTheBareLevel) {
    // The lower edge of the quad crosses the middle of the screen at a slant of 10 degrees, which
    // gives steps to soften.
    Quad(R"(size="99 20" position="0 10 9" rotation="0 0 10")");
    CameraWith(R"(<Antialiasing/><Vignette intensity="0.5" smoothness="0.3"/><Bloom enabled="false"/>)");
    const auto countGreys = [](const Picture& picture) {
        int greys = 0;
        for (int x = 100; x < 220; ++x)
            for (int y = 60; y < 120; ++y)
                greys += picture.At(x, y).r > 0.1f && picture.At(x, y).r < 0.9f;
        return greys;
    };
    const Picture full = TakePicture();
    // The counted area is 120 columns wide, so 240 allows fewer than two grey pixels for each
    // column of the edge. More would be a blur.
    EXPECT_THAT(countGreys(full), testing::AllOf(testing::Gt(30), testing::Lt(240)));
    // The corner lies on the white quad, so grey there is the work of the vignette alone.
    EXPECT_THAT(full.At(0, 179), LooksLike(Color::gray, 0.05f));
    EXPECT_THAT(full.At(160, 140), LooksLike(Color::white));

    Quality::Select(1);
    EXPECT_EQ(countGreys(TakePicture()), 0);
    // One call is the quad itself: effects that are off at this level must not cost a pass.
    EXPECT_EQ(Graphics::LastCounts().drawCalls, 1);
}

TEST_F(PostEffects, DepthOfFieldBlursAllButItsFocus) {
    // Both quads are 40 pixels wide, as at distance 90 a unit is one pixel. The near one covers 60
    // to 100 and the far one 220 to 260, so the pixels 99 and 220 lie just inside their edges.
    // Blur mixes black into them, and focus leaves them white.
    Quad(R"(size="4" position="-8 0 9")");
    Quad(R"(size="40" position="80 0 90")");
    const Ref<DepthOfField> lens = CameraWith("")->Owner().AddComponent<DepthOfField>();
    lens->focusDistance = 9;
    lens->nearRadius = lens->farRadius = 24;
    const auto insideEdges = [] {
        const Picture picture = TakePicture();
        return std::pair(picture.At(99, 90).r, picture.At(220, 90).r);
    };
    EXPECT_THAT(insideEdges(), testing::Pair(testing::Gt(0.98f), testing::Lt(0.85f)));
    // A focus object takes the place of focusDistance, which is still 9.
    lens->focus = LoadObjects(R"(<Object position="0 0 90"/>)")->Transform();
    EXPECT_THAT(insideEdges(), testing::Pair(testing::Lt(0.85f), testing::Gt(0.98f)));
}

TEST_F(PostEffects, ImageEffectsRunInTurnWithinTheViewportOverWhatWasThere) {
    // This camera paints the whole screen white. The second one, on the right half from x = 160
    // on, clears depth alone and so starts from that white.
    Add<Camera>()->backgroundColor = Color::white;
    const Ref<Camera> camera = CameraWith("");
    camera->viewport = {0.5f, 0, 0.5f, 1};
    camera->clearFlags = ClearFlags::DepthOnly;
    for (int i = 0; i < 3; ++i)
        camera->Owner().AddComponent<Dimmer>()->SetEnabled(i != 1);
    const Picture picture = TakePicture();
    EXPECT_THAT(picture.At(159, 90), LooksLike(Color::white));
    EXPECT_THAT(picture.At(160, 90), LooksLike(Color::white * 0.25f));
}

TEST_F(PostEffects, AnHdrCameraHandsOnColorsAboveOne) {
    Quad(R"(size="2" position="0 0 9" color="1.6 0 0")");
    const Ref<Camera> camera = CameraWith("");
    camera->Owner().AddComponent<Dimmer>();
    // Without HDR the 1.6 is cut to 1 before the Dimmer halves it. With HDR the effect gets 1.6
    // and gives 0.8.
    EXPECT_NEAR(TakePicture().At(160, 90).r, 0.5f, 0.01f);
    camera->allowHdr = true;
    EXPECT_NEAR(TakePicture().At(160, 90).r, 0.8f, 0.01f);
}

TEST_F(PostEffects, ThePoolLendsATextureToOneAtATimeAndFreesIdleOnes) {
    const Ref<RenderTexture> first = RenderTexture::GetTemporary({8, 8});
    const TemporaryTexture second({8, 8});
    EXPECT_NE(first.Get(), &*second);
    RenderTexture::ReleaseTemporary(*first);
    // The temporary goes back to the pool at the end of this statement, so first is idle when the
    // aging starts, while second is still lent.
    EXPECT_EQ(first.Get(), &*TemporaryTexture({8, 8}));

    const Ref<RenderTexture> borrowed = *second;
    for (int i = 0; i < 200; ++i)
        RenderTexture::AgeTemporaries();
    EXPECT_FALSE(first);
    EXPECT_TRUE(borrowed);
}

} // namespace
