/*
 * Turns XML text into live objects and checks what comes out, using an asset, a component and a
 * plain struct whose Describe functions name the fields that markup may fill. The fixture writes
 * paints.xml and Lamp.xml before each test; the tests refer to them from markup of their own. The
 * same described fields are then followed through templates, overrides, clones and bindings by
 * name.
 */
#include "engine/content/FieldBinding.h"
#include "engine/content/MethodCall.h"
#include "engine/math/Curve.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The 4 is not Wild's place in the list, so a loader that stored the place, 1, would fail the
// test.
enum class Mood { Calm, Wild = 4 };

struct Paint final : Asset {
    void Describe(Fields& fields) override {
        fields("color", color);
        fields("gloss", gloss);
        fields("partner", partner);
    }
    // The file's text is the gloss: "7" gives 7. On text such as "high" std::stof throws, and the
    // loader has to turn that into a ContentError that names the file.
    void Import(const std::string& path) override { gloss = std::stof(ContentFiles::Read(path)); }

    Color color;
    float gloss = 0;
    Ref<Paint> partner;
};
ENGINE_REGISTER(Paint);
ENGINE_IMPORT(Paint, ".gloss");

struct Stop {
    void Describe(Fields& fields) {
        fields("time", time);
        fields("place", place);
    }

    double time = 0;
    Ref<Transform> place;
    // Not named in Describe, so a clone does not carry it: 3 visits in the original are 0 in the
    // copy.
    int visits = 0;
};

struct Gadget final : Component {
    void Describe(Fields& fields) override {
        fields("count", count);
        fields("mood", mood);
        fields("tint", tint, [this] { ++repaints; });
        fields("curve", curve);
        fields("mask", mask);
        fields("stops", stops);
        fields("other", other);
        fields("paints", paints);
        fields("onUse", onUse);
        fields.AddMethod("Grow", this, &Gadget::Grow);
    }
    // Leaves three results to tell apart: the other's count at that moment, -1 without another
    // gadget, and the initial 0 where this callback never ran.
    void OnCreate() override { otherCountAtCreation = other ? other->count : -1; }
    void Grow(int amount) { count += amount; }

    int count = 0;
    Mood mood = Mood::Calm;
    Color tint;
    Curve curve;
    LayerMask mask;
    std::vector<Stop> stops;
    Ref<Gadget> other;
    std::vector<Ref<Paint>> paints;
    MethodCall onUse;
    int otherCountAtCreation = 0;
    int repaints = 0;
};
ENGINE_REGISTER(Gadget);

class Content : public Testing::EngineTest {
public:
    Content() {
        // Red and Pink name each other, so neither can wait for the other to be complete. Pink
        // gives no gloss and takes the 3 of its template Red.
        WriteContent("paints.xml", R"(<Assets>
            <Paint name="Red" color="#f00" gloss="3" partner="#Pink"/>
            <Paint name="Pink" template="#Red" color="1 0.5 0.5" partner="#Red"/>
        </Assets>)");
        WriteContent("Lamp.xml", R"xml(<Object position="1 2 3">
            <Gadget count="1" other="*/Bulb" paints="paints#Red" onUse="*/Bulb:Grow(10)">
                <stops><Stop time="2" place="Arm"/></stops>
            </Gadget>
            <Object name="Arm"><Object name="Bulb"><Gadget count="2" other="/" enabled="false"/></Object></Object>
        </Object>)xml");
    }
};

// First refers to Second, which is written after it, so OnCreate sees the count 5 only if the
// later object is filled before the first callback runs.
TEST_F(Content, SetsEveryFieldOfTheSceneBeforeTheFirstCallback) {
    WriteContent("shiny.gloss", "7");
    const auto gadget = LoadObjects(R"(
        <Object name="First" layer="UI">
            <Gadget mood="Wild" tint="#ff000080 2" curve="0 0, 2 4" mask="* -UI" other="/Second">
                <paints><Item>paints#*</Item><Item>shiny</Item><Paint gloss="9"/></paints>
            </Gadget>
            <Object name="Child"/>
        </Object>
        <Object name="Second"><Gadget count="5"/></Object>)")
                            ->GetComponent<Gadget>();

    EXPECT_EQ(gadget->otherCountAtCreation, 5);
    EXPECT_EQ(gadget->mood, Mood::Wild);
    // The number after the hex color scales red, 1 * 2 = 2, but not alpha, which stays 0x80 = 128.
    EXPECT_EQ(gadget->tint, (Color{2, 0, 0, 128 / 255.f}));
    EXPECT_FLOAT_EQ(gadget->curve.Evaluate(0.5f), 1);
    EXPECT_EQ(gadget->mask, ~LayerMask::Of(Layers::Named("UI")));
    EXPECT_EQ(gadget->Transform().Child(0).Owner().layer, Layers::Named("UI"));
    std::vector<float> glosses;
    for (const Ref<Paint>& paint : gadget->paints)
        glosses.push_back(paint->gloss);
    // In the order of the markup: `paints#*` gives 3 and 3, the imported file 7 and the asset
    // written in place 9.
    EXPECT_THAT(glosses, ElementsAre(3, 3, 7, 9));
    EXPECT_EQ(gadget->paints[1]->partner->partner, gadget->paints[1]);
}

// The <Gadget> written here merges into the template's instead of adding a second, so count stays
// 1 while mood changes. The Override reaches a deeper object by its path, and Switch comes after
// the template's own child.
TEST_F(Content, PlacesATemplateWithOverrides) {
    const auto lamp = LoadObjects(R"(
        <Object name="Desk lamp" template="Lamp" scale="2">
            <Gadget mood="Wild"/>
            <Override path="*/Bulb" active="false"><Gadget count="60"/></Override>
            <Object name="Switch"/>
        </Object>)");

    const auto gadget = lamp->GetComponent<Gadget>();
    EXPECT_EQ(lamp->GetComponents<Gadget>().size(), 1u);
    EXPECT_EQ(std::pair(gadget->count, gadget->mood), std::pair(1, Mood::Wild));
    EXPECT_EQ(gadget->other->count, 60);
    EXPECT_EQ(gadget->other->other, gadget);
    EXPECT_FALSE(gadget->other->Owner().IsActive());
    // Position 1 2 3 is the template's, scale 2 the placement's: x is 1 + 2 * 1 = 3.
    EXPECT_EQ(lamp->Transform().TransformPoint({1, 0, 0}), glm::vec3(3, 2, 3));
    EXPECT_EQ(lamp->Transform().Child(1).Path(), "Desk lamp/Switch");
}

TEST_F(Content, ACloneRemapsInnerReferencesSharesAssetsAndStartsFresh) {
    const auto original = Instantiate(Assets::Load<Gadget>("Lamp"));
    // Stands outside the cloned tree, so the clone keeps pointing at this very gadget, while
    // references to Bulb and Arm move to its own.
    const auto outsider = Add<Gadget>();
    original->other->other = outsider;
    original->stops[0].visits = 3;

    const auto clone = Instantiate(original);
    // The call is remapped too: the clone's bulb grows from 2 to 12, the original's stays at 2.
    clone->onUse();

    EXPECT_TRUE(clone->other->Transform().IsChildOf(clone->Transform()));
    EXPECT_EQ(clone->stops[0].place, clone->Transform().Find("Arm"));
    EXPECT_EQ(clone->other->other, outsider);
    EXPECT_EQ(clone->paints, original->paints);
    EXPECT_EQ(clone->stops[0].visits, 0);
    EXPECT_FALSE(clone->other->IsEnabled());
    EXPECT_EQ(std::pair(original->other->count, clone->other->count), std::pair(2, 12));
    // Its other has the count 2, so OnCreate would have stored 2 here.
    EXPECT_EQ(Assets::Load<Gadget>("Lamp")->otherCountAtCreation, 0) << "a template is never created";

    const auto paint = Instantiate(clone->paints[0]);
    EXPECT_NE(paint, clone->paints[0]);
    EXPECT_EQ(paint->partner, clone->paints[0]->partner);
}

TEST_F(Content, AFaultNamesItsFileAndLineAndLeavesNothingBehind) {
    WriteContent("Loop.xml", "<Object>\n\n<Object template='Loop'/></Object>");
    WriteContent("Bad.xml", "<Paint\n\n gloss='high'/>");
    WriteContent("broken.gloss", "high");
    const struct {
        const char* written;
        const char* message;
    } cases[] = {
        {"<Gizmo/>", "Faulty.xml:2: <Gizmo> is not a kind of component"},
        {"<Gadget count='1'\n size='2'/>", "Faulty.xml:3: <Gadget> has no field \"size\""},
        {"<Gadget count='1.5'/>", "Faulty.xml:2: \"count\" must be a whole number"},
        {"<Gadget count='1' count='2'/>", "Faulty.xml:2: \"count\" is given twice"},
        {"<Gadget mood='Sad'/>", "Faulty.xml:2: \"mood\" must be one of Calm, Wild"},
        {"<Gadget curve='1 0, 0 1'/>", "Faulty.xml:2: The keys of a curve"},
        {"<Gadget other='Nowhere'/>", "Faulty.xml:2: There is no object \"Nowhere\""},
        {"<Gadget paints='../paints#Red'/>", "Faulty.xml:2: There is no Paint"},
        {"<Gadget onUse='.:Shrink'/>", "Faulty.xml:2: No component of Object has the method Shrink"},
        {"<Gadget paints='Bad'/>", "Bad.xml:3: \"gloss\" must be a number"},
        {"<Gadget paints='broken'/>", "broken.gloss: "},
        {"<Object layer='Attic'/>", "Faulty.xml:2: \"layer\" must be"},
        {"<Object position='1 2'/>", "Faulty.xml:2: \"position\" must be 3 numbers"},
        {"<Object template='Loop'/>", "Loop.xml:3: The template contains itself"},
        {"<Gadget>", "Faulty.xml:2: "},
        {"<Gadget count='2'>\n<!-- <Thing> -->\n\n",
         "Faulty.xml:2: <Gadget> is not closed: Start-end tags mismatch at \"/Object></Scene>\" on line 5"},
        {"<Gadget count='1'/>\n<!-- caf\xe9 -->",
         "Faulty.xml:3: This byte (0xE9) is not UTF-8, in which the game "
         "reads content files: save the file as UTF-8"},
        // What looks like a tag inside a value, a comment, a section of text or an instruction is none.
        {"<Gadget count='2' note=\">\">\n\n",
         "Faulty.xml:2: <Gadget> is not closed: Start-end tags mismatch at \"/Object></Scene>\" on line 4"},
        {"<Gadget note='<Thing/>' count='2'>\n\n", "Faulty.xml:2: <Gadget> is not closed"},
        {"<Gadget count='2'>\n<!-- 1 > 0, </Gadget> -->\n\n", "Faulty.xml:2: <Gadget> is not closed"},
        {"<Gadget count='2'><![CDATA[ 1 > 0, </Gadget> ]]>\n\n", "Faulty.xml:2: <Gadget> is not closed"},
        {"<Gadget count='2'><?note 1 > 0 ?>\n\n", "Faulty.xml:2: <Gadget> is not closed"},
        {"<Gadget count='2'><Thing note=\"/>\"></Thing>\n\n", "Faulty.xml:2: <Gadget> is not closed"},
    };
    for (const auto& [written, message] : cases) {
        Restart();
        WriteContent("scenes/Faulty.xml", fmt::format("<Scene><Object>\n{}</Object></Scene>", written));
        // Belongs to the scene that the load is to replace, and has to outlive a load that fails.
        const Ref<SceneObject> bystander = LoadObjects("<Object/>");
        const int objectCount = LiveObjectCount();
        EXPECT_THAT([] { Scenes::Load("Faulty", LoadMode::Replace); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(message)));
        EXPECT_TRUE(bystander);
        EXPECT_EQ(LiveObjectCount(), objectCount) << written;
    }
}

// One broken file among those that a pattern stands for costs only itself: the error names it and the others
// load.
TEST_F(Content, APatternLeavesOutOnlyTheFilesThatCannotBeRead) {
    WriteContent("shelf/Blue.xml", "<Paint color='#00f'/>");
    WriteContent("shelf/Green.xml", "<Paint color='#0f0' partner='../nowhere'/>");
    WriteContent("shelf/Grey.xml", "<Paint color='#888'");
    WriteContent("shelf/White.gloss", "bright");
    WriteContent("shelf/Pink.XML", "<Paint color='#f8c'/>");
    std::filesystem::create_symlink(content.Path() / "gone/Red.xml", content.Path() / "shelf/Red.xml");
    WriteContent("boxes/a/paints.xml", "<Assets><Paint name='Black' color='#000'/></Assets>");
    WriteContent("boxes/b/paints.xml", "<Assets><Paint name='Brown'");
    const auto gadget =
        LoadObjects("<Object><Gadget paints='shelf/*, boxes/*/paints#*, paints#Red'/></Object>")
            ->GetComponent<Gadget>();
    std::vector<std::string> names;
    for (const Ref<Paint>& paint : gadget->paints)
        names.push_back(paint->Name());
    EXPECT_THAT(names, ElementsAre("Blue", "Black", "Red"));
    // Misnamed files and dead links are reported before the faults found by reading.
    EXPECT_THAT(
        TakeLog(Log::Level::Error),
        ElementsAre(HasSubstr("shelf/Pink.XML: The game reads only files whose names end in \".xml\", "
                              "in small letters: rename it shelf/Pink.xml; it is left out of \"shelf/*\""),
                    HasSubstr(fmt::format("shelf/Red.xml: It is a link to {}, which is not there",
                                          (content.Path() / "gone/Red.xml").string())),
                    HasSubstr("shelf/Green.xml:1: There is no Paint \"../nowhere\""),
                    HasSubstr("shelf/Grey.xml:1: "), HasSubstr("boxes/b/paints.xml:1: ")));
    // A second use of the pattern repeats the two faults of reading, but not the misnamed file or
    // the dead link.
    LoadObjects("<Object><Gadget paints='shelf/*'/></Object>");
    EXPECT_THAT(TakeLog(Log::Level::Error),
                ElementsAre(HasSubstr("shelf/Green.xml:1: "), HasSubstr("shelf/Grey.xml:1: ")));
    EXPECT_THROW(LoadObjects("<Object><Gadget paints='shelf/Grey'/></Object>"), ContentError);
}

TEST_F(Content, AResourceIsSharedAndCanBePolled) {
    WriteContent("resources/Blue.xml", "<Paint color='#00f'/>");
    // Neither request is complete without a step. A missing resource also counts as done, with an
    // empty result and no exception.
    Resources::Request blue("Blue");
    Resources::Request missing("Missing");
    EXPECT_FALSE(blue.IsDone());
    Step();
    ASSERT_TRUE(blue.IsDone() && missing.IsDone());
    EXPECT_EQ(blue.Result(), Resources::Load<Paint>("Blue"));
    EXPECT_EQ(blue.Result()->Name(), "Blue");
    EXPECT_FALSE(missing.Result());
}

TEST_F(Content, ABindingDrivesANumberByName) {
    const auto gadget = Add<Gadget>();
    SceneObject& object = gadget->Owner();
    FieldBinding(object, "Gadget.tint.a").Set(0.25f);
    // 450 degrees is a full turn and 90 more, which swings forward onto the x axis.
    FieldBinding(object, "Transform.rotation.y").Set(450);
    FieldBinding(object, "Gadget.enabled").Set(0);

    EXPECT_EQ(gadget->tint.a, 0.25f);
    EXPECT_EQ(gadget->repaints, 1);
    EXPECT_NEAR(object.Transform().Forward().x, 1, 1e-5);
    EXPECT_FALSE(gadget->IsEnabled());
    // The constructor refuses what does not lead to a number: a whole color, a part of a plain
    // number, an absent component, a field not described.
    for (const char* unknown : {"Gadget.tint", "Gadget.count.x", "Gizmo.count", "Gadget.size"})
        EXPECT_THROW(FieldBinding(object, unknown), std::invalid_argument) << unknown;
}

} // namespace
} // namespace Engine
