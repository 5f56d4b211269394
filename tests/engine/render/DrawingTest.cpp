/*
 * Draws small scenes and compares a few pixels, and sometimes the number of draw calls, triangles
 * and wipes, with values worked out by hand. The fixture writes an asset file and places a camera
 * so that ten pixel squares line up, then Row samples one pixel in each of four places. Tests
 * change a renderer, camera, material or light and take another picture, so later checks in a test
 * build on the state left by earlier ones. Faults in shaders and meshes are checked through the
 * log as well as the picture.
 */
#include "engine/content/Assets.h"
#include "engine/core/Files.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/camera/Skybox.h"
#include "engine/render/draw/DrawEvents.h"
#include "engine/render/draw/DrawList.h"
#include "engine/render/lighting/Fog.h"
#include "engine/render/material/Material.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/renderers/MeshFilter.h"
#include "engine/render/renderers/TrailRenderer.h"
#include "engine/render/texture/Cubemap.h"
#include "engine/render/texture/RenderTexture.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::LooksLike;
using Testing::TakePicture;

/// A screen of 40 by 20 pixels, on which a unit of the camera is a pixel from the lower left corner.
class Drawing : public Testing::EngineTest {
public:
    // The asset file has to be written before any scene text refers to "art#". An orthographic
    // size of 10 shows 20 units over 20 pixels, and with the camera at (20, 10) the world's origin
    // falls on the lower left corner.
    Drawing() {
        host.screen.size = {40, 20};
        WriteContent("art.xml", R"(<Assets>
            <Mesh name="Quad"><shapes><Quad/></shapes></Mesh>
            <Material name="Solid" shader="shaders/Unlit"/>
            <Material name="Glass" shader="shaders/Unlit" blend="Alpha"/>
            <Material name="Light" shader="shaders/Additive"/>
            <Material name="Shade" shader="shaders/Unlit" blend="Multiply"/>
            <Material name="Lit" shader="shaders/Lit"/>
            <Cubemap name="Sides" size="16" gradient="-1 #fff, -0.5 #000">
              <glows><Glow direction="1 0 0" color="#f00 9"/><Glow direction="0 1 1" color="#0f0 9"/></glows>
            </Cubemap>
          </Assets>)");
        camera = LoadObjects(R"(<Object position="20 10 -10">
            <Camera isOrthographic="true" orthographicSize="10" backgroundColor="#00f"/></Object>)")
                     ->GetComponent<Camera>();
    }

    /// A square of ten pixels.
    Ref<Renderer> Square(std::string_view position, std::string_view color,
                         std::string_view material = "art#Solid") {
        return LoadObjects(fmt::format(R"(<Object position="{}" scale="10"><MeshFilter mesh="art#Quad"/>
                                          <MeshRenderer material="{}" color="{}"/></Object>)",
                                       position, material, color))
            ->GetComponent<Renderer>();
    }

    /// The colours along the middle row at the centres of the four squares that fit.
    static std::vector<Color> Row() {
        const Picture picture = TakePicture();
        return {picture.At(5, 10), picture.At(15, 10), picture.At(25, 10), picture.At(35, 10)};
    }

    static auto Shows(Color a, Color b, Color c, Color d) {
        return ElementsAre(LooksLike(a), LooksLike(b), LooksLike(c), LooksLike(d));
    }

    static constexpr Color red = Color::red, green = Color::green, blue = Color::blue, black = Color::black;
    Ref<Camera> camera;
};

TEST_F(Drawing, NeedsNoContextUntilAPictureIsAskedFor) {
    Square("5 10 0", "#f00");
    camera->targetTexture = RenderTexture::Create(*camera, {8, 8});
    // Rendering, blitting and stepping without a window's picture must leave the host without a
    // drawing context; the first TakePicture below is what needs one.
    Graphics::Render(*camera);
    Graphics::Blit(nullptr, *camera->targetTexture, Material::Default());
    Step(3);
    EXPECT_FALSE(host.IsDrawing());

    host.screen.size = {7, 5};
    EXPECT_EQ(TakePicture().size, glm::ivec2(7, 5));
    // Pixel (49, 29) is the last one of the new size, so it is blue only if the camera's area has
    // followed the screen.
    host.screen.size = {50, 30};
    camera->targetTexture = nullptr;
    EXPECT_THAT(TakePicture().At(49, 29), LooksLike(blue));
}

TEST_F(Drawing, ShowsOnlyEnabledFrontsOnItsLayers) {
    // A negative scale reverses the winding of the triangles, yet the square still faces the
    // camera and must not be taken for a back. The one turned by 180 degrees below does show its
    // back and stays hidden.
    Square("5 10 0", "#f00")->Transform().SetLocalScale({-10, 10, 10});
    Square("15 10 0", "#f00")->Owner().layer = 31;
    Square("25 10 0", "#f00")->SetEnabled(false);
    Square("35 10 0", "#f00")->Transform().SetLocalEulerAngles({0, 180, 0});
    EXPECT_THAT(Row(), Shows(red, red, blue, blue));
    // Layer 31 is the highest bit of a 32 bit mask.
    camera->cullingMask = ~LayerMask::Of(31);
    EXPECT_THAT(Row(), Shows(red, blue, blue, blue));
}

TEST_F(Drawing, StopsShowingOnlyTheRendererThatIsDisabledAmongOthers) {
    const Ref<Renderer> first = Square("5 10 0", "#f00");
    const Ref<Renderer> second = Square("15 10 0", "#f00");
    Square("25 10 0", "#f00");
    Square("35 10 0", "#f00");
    second->SetEnabled(false);
    EXPECT_THAT(Row(), Shows(red, blue, red, red));
    // The second is switched on only after the first is off, so the renderers leave and return in
    // a different order from their creation.
    first->SetEnabled(false);
    second->SetEnabled(true);
    EXPECT_THAT(Row(), Shows(blue, red, red, red));
}

TEST_F(Drawing, CamerasKeepToTheirViewportsInTheOrderOfDepth) {
    const Ref<Camera> other = Add<Camera>();
    // This covers columns 10 to 30 and the other camera 0 to 20, so they share 10 to 20, where the
    // one with the greater depth wins. No camera covers the last ten columns, which stay black.
    other->viewport = {0.25f, 0, 0.5f, 1};
    other->backgroundColor = green;
    camera->viewport = {0, 0, 0.5f, 1};
    camera->depth = -1;
    EXPECT_THAT(Row(), Shows(blue, green, green, black));
    camera->depth = 1;
    EXPECT_THAT(Row(), Shows(blue, blue, green, black));

    Square("15 10 500", "#f00");
    other->cullingMask = {};
    // Clearing only the depth leaves the green of the lower camera in column 15. The narrower
    // viewport shows world x from 10 to 30, which is why the square at 15 appears in column 5.
    camera->clearFlags = ClearFlags::DepthOnly;
    EXPECT_THAT(Row(), Shows(red, green, green, black));
}

TEST_F(Drawing, WipesOnlyWhatWouldShowThrough) {
    Square("5 10 0", "#f00");
    const Ref<Camera> under = Add<Camera>();
    under->depth = -1;
    under->backgroundColor = green;
    EXPECT_THAT(Row(), Shows(red, blue, blue, blue));
    // The colour and the depth count as separate wipes. Both belong to the upper camera; the lower
    // one, which would be fully covered, adds none.
    EXPECT_EQ(Graphics::LastCounts().clears, 2) << "a camera under one that wipes the screen is drawn";

    // An opaque sky paints what the square leaves; a blended one needs the colour wiped under it.
    const Ref<Skybox> sky = camera->Owner().AddComponent<Skybox>();
    sky->material = Material::Create(*sky, "shaders/Sky");
    for (const char* band : {"_Zenith", "_Horizon", "_Nadir"})
        sky->material->SetColor(band, green);
    EXPECT_THAT(Row(), Shows(red, green, green, green));
    // Only the depth is wiped now, as the opaque sky covers what the colour wipe would have
    // filled.
    EXPECT_EQ(Graphics::LastCounts().clears, 1);
    sky->material->stateChanges.blend = Blend::Alpha;
    EXPECT_THAT(Row(), Shows(red, green, green, green));
    EXPECT_EQ(Graphics::LastCounts().clears, 2);

    // The overlay wipes the depth only for what writes it, and is never hidden by the world's.
    const Ref<Mesh> mesh = CreateAsset<Mesh>();
    mesh->Edit().AddRect({0, 0, 10, 20}, {}, Color::white);
    const Material* overlayMaterial = Assets::Find<Material>("art#Glass").Get();
    // The listener holds overlayMaterial by reference, so assigning another material below changes
    // what the same listener draws in the next picture.
    DrawEvents::Current().onOverlay.Add([&](const View&, DrawList& list) {
        list.AddInSequence({.mesh = &*mesh, .material = overlayMaterial, .tint = blue});
    });
    EXPECT_THAT(Row()[0], LooksLike(blue));
    EXPECT_EQ(Graphics::LastCounts().clears, 2);
    overlayMaterial = Assets::Find<Material>("art#Solid").Get();
    EXPECT_THAT(Row()[0], LooksLike(blue));
    EXPECT_EQ(Graphics::LastCounts().clears, 3);
}

TEST_F(Drawing, BlendsFromFarToNearUnlessOrdered) {
    // The far green goes first and gives (0, 0.5, 0.5) over blue, then the near red gives (0.5,
    // 0.25, 0.25). They are created near before far, so creation order would give another colour.
    Square("5 10 1", "#ff000080", "art#Glass");
    const Ref<Renderer> far = Square("5 10 2", "#00ff0080", "art#Glass");
    Square("15 10 0", "#ff000080", "art#Light");
    Square("25 10 0", "#808080", "art#Shade");
    // The opaque square hides the blended one behind it, although that one is created later.
    Square("35 10 0", "#0f0");
    Square("35 10 1", "#f00", "art#Glass");
    EXPECT_THAT(Row(), Shows({0.5f, 0.25f, 0.25f}, {0.5f, 0, 1}, {0, 0, 0.5f}, green));
    // A higher sorting order outweighs distance: the far green is now drawn last, over (0.5, 0,
    // 0.5), and gives (0.25, 0.5, 0.25).
    far->sortingOrder = 1;
    EXPECT_THAT(Row()[0], LooksLike({0.25f, 0.5f, 0.25f}));
}

TEST_F(Drawing, BatchesWhatLooksAlikeAndCullsWhatIsOutOfSight) {
    for (int i = 0; i < 4; ++i) {
        // The two materials alternate in depth and the colours differ, yet one draw call per
        // material must do. Eight squares of two triangles make the 16 below; the ninth, at x =
        // 60, lies beyond the right edge at 40 and is not counted.
        Square(fmt::format("{} 10 {}", 5 + 10 * i, i), i % 2 ? "#f00" : "#0f0");
        Square(fmt::format("{} 10 {}.5", 5 + 10 * i, i), "#fff", "art#Lit");
    }
    Square("60 10 0", "#fff");
    EXPECT_THAT(Row(), Shows(green, red, green, red));
    EXPECT_EQ(Graphics::LastCounts().drawCalls, 2);
    EXPECT_EQ(Graphics::LastCounts().triangles, 16);
}

TEST_F(Drawing, ShowsTheSameFramesRenderTexture) {
    Square("5 10 0", "#f00")->Owner().layer = 1;
    // Its depth of 5 is above the main camera's, but the texture must still be filled before the
    // main camera shows it in the same picture. It films x from 0 to 20, so the red square takes
    // the left half of the texture.
    const Ref<Camera> filming = LoadObjects(R"(<Object position="10 10 -10"><Camera isOrthographic="true"
        orthographicSize="10" cullingMask="UI" depth="5" backgroundColor="#0f0">
        <targetTexture><RenderTexture size="16 16"/></targetTexture></Camera></Object>)")
                                    ->GetComponent<Camera>();
    const Ref<Renderer> screen = Square("30 10 0", "#fff");
    screen->Transform().SetLocalScale(glm::vec3(20));
    screen->OwnMaterial().SetMainTexture(filming->targetTexture);
    EXPECT_THAT(Row(), Shows(red, blue, red, green));
}

TEST_F(Drawing, ShowsPixelsAndMeshesAsLastWritten) {
    const Ref<Renderer> square = Square("5 10 0", "#fff", "art#Glass");
    const Ref<Texture> texture = Texture::Create(*square, {1, 2});
    // Without blending between the two pixels, the samples give pure colours.
    texture->filterMode = FilterMode::Point;
    texture->wrapMode = TextureWrap::Repeat;
    texture->SetPixels(std::array{red, green});
    square->OwnMaterial().SetMainTexture(texture);
    // Row 7 is a quarter of the way up the square and so falls in the lower texture pixel, the
    // first in the array.
    EXPECT_THAT(TakePicture().At(5, 7), LooksLike(red));
    texture->SetPixels(std::array{green, Color::yellow});
    EXPECT_THAT(TakePicture().At(5, 7), LooksLike(green));
    // Half a texture further up, the same place reads the second pixel.
    square->OwnMaterial().SetTextureOffset(mainTextureId, {0, 0.5f});
    EXPECT_THAT(TakePicture().At(5, 7), LooksLike(Color::yellow));

    texture->Resize({1, 1}, TextureFormat::Alpha8);
    // An alpha of 128 lets half of the blue through, and white in the other half gives (0.5, 0.5,
    // 1).
    texture->EditPixels()[0] = 128;
    for (glm::vec3& position : square->Owner().GetComponent<MeshFilter>()->OwnMesh().Edit().positions)
        position.x += 1;
    EXPECT_THAT(Row(), Shows(blue, {0.5f, 0.5f, 1}, blue, blue));
}

TEST_F(Drawing, DrawsAPngFileUprightAsASpriteWithoutADarkFringe) {
    // The first row of bytes, red then clear, must appear at the low y of the screen. Each picture
    // pixel covers ten screen pixels, from x = 10 to 30.
    Picture{{2, 2}, {255, 0, 0, 255, 0, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0, 0}}.WritePng(content.Path() /
                                                                                       "dot.png");
    LoadObjects(R"(<Object position="20 10 0" scale="1000"><SpriteRenderer sprite="dot"/></Object>)");
    camera->backgroundColor = Color::white;
    const Picture picture = TakePicture();
    EXPECT_THAT(picture.At(11, 1), LooksLike(red));
    EXPECT_THAT(picture.At(11, 18), LooksLike(green));
    EXPECT_THAT(picture.At(28, 1), LooksLike(Color::white));
    // This lies about halfway between red and a clear pixel stored as black. Mixing in that black
    // would give about 0.75 red over white; taking the colour from the neighbours keeps it near 1.
    EXPECT_GT(picture.At(20, 1).r, 0.85f);
}

TEST_F(Drawing, ABakedPictureLooksAsItsDrawingDoes) {
    const std::filesystem::path drawing = content.Path() / "drawing.png",
                                baked = content.Path() / "baked.png";
    Picture{{3, 2}, {255, 0, 0, 255, 0, 0, 0, 0, 0, 255, 0, 128, 0, 0, 0, 0, 0, 0, 255, 255, 0, 0, 0, 0}}
        .WritePng(drawing);
    // As the build bakes a drawing.
    Picture picture = Picture::Decode(ReadFile(drawing));
    picture.BleedIntoClearPixels();
    picture.WritePng(baked);
    // Decoding alone does not bleed a picture, and the mark that it has been done survives writing
    // to a file and reading back.
    EXPECT_FALSE(Picture::Decode(ReadFile(drawing)).isBled);
    EXPECT_TRUE(Picture::Decode(ReadFile(baked)).isBled);

    std::vector<Picture> seen;
    for (const std::string_view sprite : {"drawing", "baked"}) {
        const Ref<SceneObject> shown = LoadObjects(fmt::format(
            R"(<Object position="20 10 0" scale="1000"><SpriteRenderer sprite="{}"/></Object>)", sprite));
        seen.push_back(TakePicture());
        // The first sprite must be gone before the second is drawn in the same place.
        shown->SetActive(false);
    }
    EXPECT_TRUE(seen[0].bytes == seen[1].bytes);
    // Two pictures without a sprite would also be equal, so the centre has to differ from the
    // background.
    EXPECT_THAT(seen[0].At(20, 10), testing::Not(LooksLike(camera->backgroundColor)));
}

TEST_F(Drawing, APictureSeenFromAfarShowsTheMeanOfItsPixels) {
    Picture checks{{16, 16}, {}};
    for (int pixel = 0; pixel < 16 * 16; ++pixel)
        for (const std::uint8_t channel : (pixel + pixel / 16) % 2
                                              ? std::array<std::uint8_t, 4>{255, 0, 0, 255}
                                              : std::array<std::uint8_t, 4>{0, 0, 255, 255})
            checks.bytes.push_back(channel);
    checks.WritePng(content.Path() / "checks.png");
    // Four pixels wide, so each pixel on the screen covers sixteen of the picture.
    LoadObjects(R"(<Object position="20 10 0" scale="25"><SpriteRenderer sprite="checks"/></Object>)");
    EXPECT_THAT(TakePicture().At(19, 9), LooksLike({0.5f, 0, 0.5f}));
}

TEST_F(Drawing, ClipsTheOverlayAndKeepsItsOrderAlsoWhenMagnified) {
    const Ref<Mesh> mesh = CreateAsset<Mesh>();
    mesh->Edit().AddRect({0, 0, 30, 20}, {}, Color::white);
    // The listener keeps its own reference to the mesh. Both entries use the same mesh and depth,
    // so only their sequence puts green over red, inside columns 10 to 20.
    DrawEvents::Current().onOverlay.Add([mesh](const View&, DrawList& list) {
        list.AddInSequence({.mesh = &*mesh, .material = &Material::Default(), .tint = red});
        list.AddInSequence(
            {.mesh = &*mesh, .material = &Material::Default(), .tint = green, .clip = Rect{10, 0, 10, 20}});
    });
    EXPECT_THAT(Row(), Shows(red, green, red, blue));
    // At twice the size the clip must scale too: its left edge moves from 10 to 20, exactly
    // between the first two samples.
    const Picture large = Graphics::CaptureScreen(2);
    EXPECT_THAT((std::array{large.At(19, 39), large.At(20, 39), large.At(59, 39), large.At(79, 39)}),
                Shows(red, green, red, blue));
}

TEST_F(Drawing, LightsSurfacesByAngleAndDistance) {
    Square("5 10 0", "#fff", "art#Lit");
    // The uneven scale must not change the brightness, which depends on the normal's direction
    // alone. This square is only two pixels wide but still covers the sample at 35.
    Square("35 10 0", "#fff", "art#Lit")->Transform().SetLocalScale({2, 2, 7});
    LoadObjects(
        R"(<Object rotation="0 60 0"><Light color="#f00"/><Environment ambientLight="0 0 0.25"/></Object>
                   <Object rotation="0 180 0"><Light/></Object>
                   <Object position="35 10 -10"><Light type="Point" color="#0f0" range="20" intensity="2"/></Object>)");
    // The red light meets the surface at 60 degrees, and cos 60 = 0.5. The light turned by 180
    // degrees shines on the backs and adds nothing. The left square is 30 units to the side of the
    // point light, beyond its range of 20, so it gets no green.
    EXPECT_THAT(Row(), Shows({0.5f, 0, 0.25f}, blue, blue, {0.5f, 0.485f, 0.25f}));
}

TEST_F(Drawing, FogsByDistanceAndACamerasOwnFogGoesFirst) {
    Square("5 10 0", "#f00");
    Square("15 10 10", "#f00");
    Square("25 10 90", "#f00");
    Square("35 10 90", "#f00", "art#Light");
    LoadObjects(R"(<Object><Environment fog="true" fogColor="#0f0" fogStartDistance="10" fogEndDistance="50"/>
                   </Object>)");
    // Distances count from the camera at z = -10: the second square is 20 away, and (20 - 10) / 40
    // = 0.25 of the fog covers it. The additive square fades to nothing instead of adding the
    // fog's colour, and the background gets no fog.
    EXPECT_THAT(Row(), Shows(red, {0.75f, 0.25f, 0}, green, blue));
    Fog{.color = black, .start = 0, .end = 40, .curve = FogCurve::EaseInOut}.WriteTo(camera->values);
    // At distance 10 the fraction is 0.25, which the curve eases to 3 * 0.0625 - 2 * 0.0156 =
    // 0.156, leaving 0.844 red. At 20 the curve passes through one half.
    EXPECT_THAT(Row(), Shows({0.844f, 0, 0}, {0.5f, 0, 0}, black, blue));
}

TEST_F(Drawing, PaintedAndRenderedCubemapsShowEachDirectionAsTheSky) {
    // The narrow view of 5 degrees makes a picture show practically a single direction.
    const Ref<SceneObject> eye = LoadObjects(R"(<Object><Camera depth="1" fieldOfView="5"/><Skybox><material>
        <Material shader="shaders/Sky"><properties _Cubemap="art#Sides"/></Material>
        </material></Skybox></Object>)");
    const auto expectSides = [&] {
        const std::pair<glm::vec3, Color> sides[] = {{{1, 0, 0}, red},
                                                     {{-1, 0, 0}, black},
                                                     {{0, 1, 0.9f}, green},
                                                     {{0, 0.9f, 1}, green},
                                                     {{0, 1, -0.9f}, black}};
        for (const auto& [direction, color] : sides) {
            eye->Transform().LookAt(direction);
            EXPECT_THAT(Row()[1], LooksLike(color, 0.1f));
        }
    };
    expectSides();

    const Ref<Cubemap> rendered = Cubemap::Create(*eye, 16);
    // The eye still looks at the last direction checked, so the sides must come out along the
    // world's axes whatever the camera's rotation.
    Graphics::RenderToCubemap(*eye->GetComponent<Camera>(), *rendered);
    eye->GetComponent<Camera>()->values.SetTexture("_Cubemap", rendered);
    // Shrinking the painted cubemap and removing it from the material leaves the rendered one as
    // the source. The removal is needed because a material's value goes before the camera's.
    Assets::Find<Cubemap>("art#Sides")->Resize({1, 1});
    eye->GetComponent<Skybox>()->material->Remove("_Cubemap");
    expectSides();
}

TEST_F(Drawing, AProbeMirrorsWhatIsAroundIt) {
    Square("5 10 0", "#000", "art#Lit")->OwnMaterial().SetFloat("_Reflectivity", 1);
    Square("20 10 -20", "#0f0")->Transform().SetLocalEulerAngles({0, 180, 0});
    // The green square is now behind the camera, so it can be seen only as a reflection. Just in
    // front of it, the probe finds green in the direction of -z, which is where the black mirror
    // sends the view.
    camera->Transform().SetPosition({5, 10, -15});
    EXPECT_THAT(TakePicture().At(20, 10), LooksLike(black));
    LoadObjects(R"(<Object position="20 10 -19"><ReflectionProbe/></Object>)");
    EXPECT_THAT(TakePicture().At(20, 10), LooksLike(green));
}

TEST_F(Drawing, ALineHasItsWidthAndColors) {
    // The repeated point has no direction of its own and must neither break the line nor change
    // its width. A width of 4 around y = 10 covers rows 8 to 11, so row 12 is blue, as is column
    // 30 just past the end.
    LoadObjects(R"(<Object position="0 10 0"><LineRenderer useWorldSpace="false" startWidth="4" endWidth="4"
        positions="0 0 0, 10 0 0, 10 0 0, 30 0 0" gradient="0 #f00, 1 #0f0"/></Object>)");
    const Picture picture = TakePicture();
    EXPECT_THAT((std::array{picture.At(0, 8), picture.At(29, 11), picture.At(15, 12), picture.At(30, 10)}),
                Shows(red, green, blue, blue));
}

TEST_F(Drawing, ATrailFollowsItsObjectAndFadesFromTheTail) {
    const Ref<TrailRenderer> trail = Add<TrailRenderer>();
    trail->color = red;
    trail->startWidth = trail->endWidth = 4;
    for (int x = 0; x <= 30; ++x) {
        trail->Transform().SetPosition({x, 10, 0});
        Step(1, 0.02);
    }
    EXPECT_THAT(Row(), Shows(red, red, red, blue));
    trail->emitting = false;
    // With emitting off the move adds no points, so column 35 stays blue.
    trail->Transform().SetPosition({40, 10, 0});
    // The points at 15 are now about 1.1 seconds old and gone, while those at 25 are about 0.9 and
    // still shown. Another 0.3 seconds removes the newest as well.
    RunFor(0.8);
    EXPECT_THAT(Row(), Shows(blue, blue, red, blue));
    RunFor(0.3);
    EXPECT_EQ(trail->PointCount(), 0);
}

TEST_F(Drawing, ValuesComeFromMaterialThenCameraThenGlobalsThenDefault) {
    WriteContent("Bars.shader", R"(#include "shaders/include/ColorStage.glsl"
        #pragma fragment
        uniform float _Bars[3];
        uniform int _Which = 1;
        void main() { outColor = vec4(_Bars[_Which]); })");
    const Ref<Renderer> square = Square("5 10 0", "#fff");
    const Ref<Material> material = Material::Create(*square, "Bars");
    square->SetSharedMaterial(material);
    // The three values differ, so the red that is drawn tells which source supplied _Which: the
    // shader's default 1 gives 0.4, the global 2 gives 0.6, the camera's 0 gives 0.2, and the
    // material's 1 gives 0.4 again.
    material->SetFloatArray("_Bars", std::array{0.2f, 0.4f, 0.6f});
    EXPECT_NEAR(Row()[0].r, 0.4f, 0.01f);
    GlobalShaderValues().SetInt("_Which", 2);
    EXPECT_NEAR(Row()[0].r, 0.6f, 0.01f);
    camera->values.SetInt("_Which", 0);
    EXPECT_NEAR(Row()[0].r, 0.2f, 0.01f);
    material->SetInt("_Which", 1);
    EXPECT_NEAR(Row()[0].r, 0.4f, 0.01f);
}

TEST_F(Drawing, AFaultyShaderOrMeshIsReportedOnceAndCostsOnlyItself) {
    WriteContent("part.glsl", "// A comment.\n\nfloat Broken() { return missing; }\n");
    WriteContent("Bad.shader", "#include \"shaders/include/ColorStage.glsl\"\n#pragma fragment\n"
                               "#include \"part.glsl\"\nvoid main() {}\n");
    const Ref<Renderer> square = Square("5 10 0", "#f00");
    square->SetSharedMaterial(Material::Create(*square, "Bad"));
    // OwnMesh keeps the bad index out of the quad that the third square draws with.
    Square("15 10 1", "#f00")->Owner().GetComponent<MeshFilter>()->OwnMesh().Edit().indices[0] = 99;
    Square("25 10 5", "#f00");
    // With Row below this makes two pictures, yet the log may hold only one entry for the shader
    // and one for the mesh.
    TakePicture();
    EXPECT_THAT(Row(), Shows(blue, blue, red, blue));
    EXPECT_THAT(TakeLog(Log::Level::Exception),
                testing::UnorderedElementsAre(
                    AllOf(HasSubstr("part.glsl:3"), HasSubstr("Bad.shader"), HasSubstr("missing")),
                    HasSubstr("no vertex 99")));
}

// A material whose shader is missing or cannot be read draws nothing, and the rest of the picture is whole.
TEST_F(Drawing, AShaderThatCannotBeReadLeavesOutOnlyWhatItDraws) {
    WriteContent("more.xml", R"(<Assets>
            <Material name="Lost" shader="shaders/Nowhere"/>
            <Material name="Torn" shader="torn"/>
          </Assets>)");
    // This shader exists, but the file it includes does not; the message must name the line of the
    // include. The other material names a shader that has no file at all.
    WriteContent("torn.shader", "#include \"gone.glsl\"\n");
    Square("5 10 0", "#f00", "more#Lost");
    Square("15 10 0", "#f00", "more#Torn");
    Square("25 10 0", "#f00");
    EXPECT_THAT(Row(), Shows(blue, blue, red, blue));
    EXPECT_THAT(TakeLog(Log::Level::Error), testing::SizeIs(3));
    EXPECT_THAT(TakeLog(Log::Level::Exception),
                testing::IsSupersetOf({HasSubstr("shaders/Nowhere.shader: There is no such shader"),
                                       HasSubstr("torn.shader:1: There is no file \"gone.glsl\"")}));
}

} // namespace
