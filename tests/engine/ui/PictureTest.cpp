/*
 * Loads small scenes from XML, lets the engine draw them, and compares single pixels or counts of
 * pixels with the values that follow from the layout. Most tests go through Load, which replaces
 * the tree held in root, and then look at a picture taken at that moment through Expect or Count.
 * Framed creates its texture on root, so it needs a Load before it. The camera and debug tests
 * load their objects directly and leave root alone.
 */
#include "engine/content/FieldBinding.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/texture/Sprite.h"
#include "engine/ui/DebugDraw.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/MeshGraphic.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

#include <set>

namespace Engine {
namespace {

using Testing::LooksLike;
using Testing::TakePicture;

/// A black screen of 100 by 100 pixels.
class UiPicture : public Testing::EngineTest {
protected:
    // Counts from the lower left corner: a 20 pixel square docked to TopLeft holds the pixel (10,
    // 90).
    struct Pixel {
        int x, y;
        Color color;
    };

    UiPicture() { host.screen.size = {100, 100}; }

    void Load(const std::string& xml) {
        DestroyImmediate(root);
        root = LoadObjects("<Object><Canvas/>" + xml + "</Object>");
    }

    static void Expect(std::initializer_list<Pixel> pixels) {
        const Picture picture = TakePicture();
        for (const auto& [x, y, color] : pixels)
            EXPECT_THAT(picture.At(x, y), LooksLike(color)) << x << ", " << y;
    }

    template <class Predicate>
    static int Count(const Picture& picture, Predicate predicate) {
        int count = 0;
        for (int y = 0; y < picture.size.y; ++y)
            for (int x = 0; x < picture.size.x; ++x)
                count += predicate(picture.At(x, y));
        return count;
    }

    /// Six by six pixels: a red frame of two around green.
    Ref<Texture> Framed() const {
        std::vector<Color> colors(36, Color::red);
        // In rows of six these are columns 2 and 3 of rows 2 and 3, so the texture looks the same
        // upside down.
        for (const int inner : {14, 15, 20, 21})
            colors[inner] = Color::green;
        const Ref<Texture> texture = Texture::Create(*root, {6, 6});
        texture->SetPixels(colors);
        texture->filterMode = FilterMode::Point;
        return texture;
    }

    Ref<SceneObject> root;
};

TEST_F(UiPicture, BlendsInTheOrderOfHierarchyAndCanvases) {
    Load(R"(<Image color="#00f"/>
        <Object name="Raised"><Rect dock="TopLeft" size="20"/><Canvas sortingOrder="1"/><Image color="#0f0"/></Object>
        <Object name="Veil"><Rect dock="LeftEdge" size="50 0"/><CanvasGroup alpha="0.5"/><Image color="#f00"/></Object>
        <Object><Rect dock="TopRight" size="20"/><Image color="#f00" additive="true"/></Object>
        <Object><Rect dock="BottomRight" size="21"/><Image gradientFrom="#f00" gradientTo="#0f0"/></Object>)");
    // Veil comes after Raised and covers its corner, yet green stays on top, because the canvas
    // with the higher sortingOrder is drawn later. Red at alpha 0.5 over blue gives (0.5, 0, 0.5),
    // and red added to blue gives magenta. The gradient has red at the top: the middle of pixel
    // row 15 is at 15.5 / 21 = 0.74 of its height, hence 0.74 red.
    Expect({{10, 90, Color::green},
            {10, 50, {0.5f, 0, 0.5f}},
            {60, 50, Color::blue},
            {90, 90, Color::magenta},
            {90, 15, {0.74f, 0.26f, 0}}});

    SceneObject& veil = root->Transform().Find("Veil")->Owner();
    FieldBinding(veil, "Image.color.g").Set(1);
    FieldBinding(veil, "Rect.position.x").Set(20);
    root->GetComponent<Image>()->CrossFadeColor(Color::black, 1);
    RunFor(0.5);
    // Halfway through the fade the background is (0, 0, 0.5). Veil now spans 20 to 70 in x, so
    // pixel 10 shows the bare background, and at 60 half of yellow over it gives (0.5, 0.5, 0.25).
    Expect({{10, 50, {0, 0, 0.5f}}, {60, 50, {0.5f, 0.5f, 0.25f}}});
}

TEST_F(UiPicture, NestedMasksClipTurnedGraphicsWithoutSeams) {
    Load(R"(<Object><Rect size="60"/><RectMask/>
              <Object><Rect size="60" position="20 0"/><RectMask/>
                <Object rotation="0 0 30"><Rect size="200"/><Image color="1 1 1 0.5"/></Object>
            </Object></Object>)");
    const Picture picture = TakePicture();
    // The outer mask leaves 20 to 80 both ways, the inner one, moved by 20, leaves 40 to 100 in x,
    // so 40 by 60 pixels remain.
    EXPECT_EQ(Count(picture, [](Color color) { return color.r > 0; }), 40 * 60);
    // White at alpha 0.5 over black gives 0.5; a pixel drawn twice, as where two triangles
    // overlap, would reach 0.75.
    EXPECT_EQ(Count(picture, [](Color color) { return color.r > 0.6f; }), 0);
    Expect({{39, 50, Color::black}, {40, 20, Color::gray}, {79, 79, Color::gray}});
}

TEST_F(UiPicture, SlicesAndFillsASprite) {
    const Color red = Color::red, green = Color::green, black = Color::black;
    const auto show = [&](const std::string& fields) {
        Load("<Image " + fields + "/>");
        root->GetComponent<Image>()->overrideSprite = Sprite::Create(*root, Framed());
    };
    show("");
    Expect({{30, 50, red}, {36, 50, green}});
    show(R"(border="2" borderScale="5" fill="Up" fillAmount="0.6")");
    // Two texels of border at scale 5 make 10 pixels, and the fill stops at 60 of 100.
    Expect({{9, 50, red}, {10, 50, green}, {50, 59, green}, {50, 60, black}});
    show(R"(border="2" hollow="true")");
    Expect({{1, 50, red}, {50, 50, black}});
    show(R"(fill="Clockwise" fillAmount="0.3")");
    // The fill turns 0.3 * 360 = 108 degrees from the top: (95, 40) lies at about 102 degrees and
    // is drawn, (95, 30) at about 113 and is not.
    Expect({{60, 60, green}, {95, 40, red}, {95, 30, black}, {45, 95, black}});
}

TEST_F(UiPicture, ShowsRawTexturesAndMeshes) {
    Load(R"(<RawImage uvRect="0 0 0.5 0.5"/><MeshGraphic color="#0ff"/>)");
    root->GetComponent<RawImage>()->texture = Framed();
    const Ref<Mesh> mesh = CreateAsset<Mesh>(*root);
    mesh->Edit().AddRect({-10, -10, 20, 20}, {}, Color::magenta);
    root->GetComponent<MeshGraphic>()->SetMesh(mesh);
    // The uvRect holds texels 0 to 2 each way, of which texel (2, 2) is green and fills the upper
    // right third. The mesh's magenta times cyan leaves blue.
    Expect({{10, 10, Color::red}, {90, 90, Color::green}, {50, 50, Color::blue}});
}

TEST_F(UiPicture, EachScriptHasGlyphsOfItsOwn) {
    Load(R"(<Text size="40"/>)");
    std::set<std::vector<std::uint8_t>> pictures;
    // The first is what letters that no font has look like.
    for (const char* word : {"\U0010FFFD\U0010FFFD", "Go", "Да", "音乐", "うた", "음악"}) {
        root->GetComponent<Text>()->SetString(word);
        const Picture picture = TakePicture();
        // Each word has two letters, so a script without a font would give the same picture as the
        // first word, and insert would refuse it.
        EXPECT_TRUE(pictures.insert(picture.bytes).second) << word;
        if (pictures.size() > 1) {
            EXPECT_THAT(Count(picture, [](Color color) { return color.r > 0.5f; }),
                        testing::AllOf(testing::Gt(200), testing::Lt(1200)))
                << word;
        }
    }
}

TEST_F(UiPicture, TextIsAlignedColoredAndSharpAtAnySize) {
    Load(R"(<Text text="■&lt;color=red>■&lt;/color>" size="40" align="TopRight" color="#0f0"/>)");
    Expect({{43, 75, Color::green}, {81, 75, Color::red}, {15, 75, Color::black}, {81, 30, Color::black}});

    // A stem that crosses the screen has two edges, neither more than a pixel wide.
    for (const char* object :
         {R"(<Object><Text text="I" size="400"/>)", R"(<Object scale="20"><Text text="I" size="20"/>)"}) {
        Load(object + std::string("</Object>"));
        const Picture picture = TakePicture();
        EXPECT_GT(Count(picture, [](Color color) { return color.r == 1; }), 2000) << object;
        EXPECT_LE(Count(picture, [](Color color) { return color.r > 0.02f && color.r < 0.98f; }), 200)
            << object;
    }
}

TEST_F(UiPicture, AModelStandsInACameraCanvas) {
    WriteContent("art.xml", R"(<Assets><Mesh name="Quad"><shapes><Quad/></shapes></Mesh>
        <Material name="Solid" shader="shaders/Unlit"/></Assets>)");
    LoadObjects(R"(<Object position="3 4 5" rotation="10 70 0"><Camera backgroundColor="#000"/></Object>
        <Object><Canvas mode="Camera" camera="/Object" planeDistance="10"/>
          <Object><Rect dock="BottomEdge" size="0 60"/><Image color="#00f"/></Object>
          <Object position="-25 0 -1" scale="40"><MeshFilter mesh="art#Quad"/><MeshRenderer material="art#Solid" color="#f00"/></Object>
          <Object position="25 0 1" scale="40"><MeshFilter mesh="art#Quad"/><MeshRenderer material="art#Solid" color="#0f0"/></Object>
        </Object>)");
    // Red stands one unit nearer to the camera than the canvas and hides the blue image; green
    // stands one unit behind it and shows only above the image's edge at 60.
    Expect({{25, 50, Color::red},
            {75, 50, Color::blue},
            {75, 65, Color::green},
            {50, 59, Color::blue},
            {50, 60, Color::black}});
}

TEST_F(UiPicture, DebugShapesLastOneUpdate) {
    LoadObjects(R"(<Object position="0 0 -5"><Camera backgroundColor="#000"/></Object>)");
    DebugDraw::Label("■", {.fontSize = 20, .color = Color::red});
    DebugDraw::Label("■", {.fontSize = 20, .color = Color::yellow});
    DebugDraw::Sphere(glm::vec3(0), 0.5f, Color::green);
    DebugDraw::WireCube(glm::vec3(0), glm::vec3(2), Color::blue);
    // Neither label asks for a place, so the second goes below the first.
    Expect({{9, 87, Color::red}, {9, 64, Color::yellow}, {50, 50, Color::green}});
    EXPECT_GT(Count(TakePicture(), [](Color color) { return color.b > 0.5f; }), 250);

    Step();
    EXPECT_EQ(Count(TakePicture(), [](Color color) { return color.r + color.g + color.b > 0; }), 0);
}

} // namespace
} // namespace Engine
