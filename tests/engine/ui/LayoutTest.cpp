/*
 * Checks where rectangles end up when they are docked, anchored, reparented or arranged by a
 * layout. The fixture loads objects into a panel whose lower left corner is the origin, runs a
 * step and reads each rectangle back as left, bottom, width and height. Changes that go through a
 * layout component need another step before they are read, while direct changes to a rectangle or
 * its parent show at once.
 */
#include "engine/content/FieldBinding.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/layout/LayoutElement.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class UiLayout : public Testing::EngineTest {
protected:
    /// Puts the objects in a panel of 400 by 200 whose origin is its lower left corner.
    void Load(const std::string& xml) {
        panel = LoadObjects(R"(<Object><Rect pivot="0" size="400 200"/>)" + xml + "</Object>");
        Step();
    }

    RectTransform& At(std::string_view path) {
        return RectTransform::Of(panel->Transform().Find(path)->Owner());
    }

    /// Left, bottom, width and height in the panel.
    auto Place(std::string_view path) {
        // Transforming the lower corner of the local rectangle gives the same result whatever the
        // pivot. World and panel coordinates agree because the panel's pivot sits at the origin.
        const RectTransform& rect = At(path);
        const glm::vec3 corner = rect.Transform().TransformPoint({rect.LocalRect().Min(), 0});
        return std::array{corner.x, corner.y, rect.Size().x, rect.Size().y};
    }

    Ref<SceneObject> panel;
};

using Box = std::array<float, 4>;

TEST_F(UiLayout, ShorthandsPlaceARectangleAndItsClone) {
    // Four margins are left, bottom, right and top: "1 2 3 4" leaves 400 - 1 - 3 = 396 by 200 - 2
    // - 4 = 194. An edge dock stretches along its edge and takes its thickness from size. An
    // object without a Rect fills its parent.
    const struct {
        const char* component;
        Box box;
    } cases[] = {
        {R"(<Rect size="100 50"/>)", {150, 75, 100, 50}},
        {R"(<Rect anchor="1 1" pivot="1 1" position="-24 -24" size="96"/>)", {280, 80, 96, 96}},
        {R"(<Rect dock="BottomRight" size="40 20"/>)", {360, 0, 40, 20}},
        {R"(<Rect margins="10 0" dock="TopEdge" size="0 30"/>)", {10, 170, 380, 30}},
        {R"(<Rect dock="Fill" margins="1 2 3 4" pivot="0 1"/>)", {1, 2, 396, 194}},
        {R"(<Rect dock="RightEdge" size="50 0"/>)", {350, 0, 50, 200}},
        {R"(<LayoutElement/>)", {0, 0, 400, 200}},
    };
    for (const auto& [component, box] : cases) {
        Load(std::string(R"(<Object name="A">)") + component + "</Object>");
        EXPECT_EQ(Place("A"), box) << component;
        Instantiate(Ref(At("A").Owner()), panel->Transform())->SetName("Clone");
        EXPECT_EQ(Place("Clone"), box) << component;
    }
}

TEST_F(UiLayout, AnchoredAndLocalPositionAreOnePlace) {
    Load(R"(<Object name="A"><Rect dock="TopRight" size="10"/></Object>
            <Object name="B"><Rect dock="Left" size="100"/></Object>)");
    RectTransform& rect = At("A");
    rect.Transform().SetLocalPosition({390, 180, 5});
    // The anchored position is measured from the panel's top right corner at (400, 200), the local
    // one from its lower left.
    EXPECT_EQ(rect.AnchoredPosition3D(), glm::vec3(-10, -20, 5));

    At(".").SetSizeDelta({600, 300});
    // Resizing the panel keeps the anchored position and moves the local one: 600 - 10 = 590 and
    // 300 - 20 = 280.
    EXPECT_EQ(rect.Transform().LocalPosition(), glm::vec3(590, 280, 5));
    FieldBinding(rect.Owner(), "Rect.position.x").Set(-100);
    EXPECT_EQ(rect.Transform().LocalPosition(), glm::vec3(500, 280, 5));

    rect.Transform().SetParent(At("B").Transform(), Keep::WorldPose);
    EXPECT_EQ(Place("B/A"), (Box{490, 270, 10, 10}));
    // The top right corner of B is now at (100, 200), and the pivot stays at (500, 280), so the
    // distance between them is (400, 80).
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(400, 80));
    rect.Transform().SetParent(panel->Transform(), Keep::LocalPose);
    // For a rectangle, keeping the local pose means keeping its anchored position, even though the
    // new parent's corner lies elsewhere.
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(400, 80));
}

TEST_F(UiLayout, AColumnFollowsItsChildren) {
    Load(R"(<Object name="List"><Rect dock="TopEdge"/><SizeFitter height="true"/>
              <VerticalLayout padding="10" spacing="5" childWidth="Fill" childHeight="Preferred"/>
              <Object name="A"><Rect size="30"/></Object>
              <Object name="Skipped"><LayoutElement ignoreLayout="true"/></Object>
              <Object name="B"><LayoutElement minHeight="20"/></Object>
            </Object>)");
    // Height is padding, A, spacing, B and padding: 10 + 30 + 5 + 20 + 10 = 75, hanging from the
    // top at 200. The ignored child adds neither height nor spacing.
    EXPECT_EQ(Place("List"), (Box{0, 125, 400, 75}));
    EXPECT_EQ(Place("List/B"), (Box{10, 135, 380, 20}));

    At("List/A").Owner().SetActive(false);
    At("List/B").Owner().GetComponent<LayoutElement>()->SetMinHeight(50);
    Step();
    // Without A its spacing goes too: 10 + 50 + 10 = 70, so the list starts at 130 and B at 140.
    EXPECT_EQ(Place("List/B"), (Box{10, 140, 380, 50}));
    EXPECT_EQ(Place("List/Skipped"), (Box{0, 130, 400, 70}));
}

TEST_F(UiLayout, ARowSharesWhatIsLeftAndAGridWraps) {
    Load(R"(<HorizontalLayout childWidth="Preferred" childHeight="Fill"/>
            <Object name="Fixed"><Rect size="100"/></Object>
            <Object name="Narrow"><LayoutElement flexibleWidth="1"/></Object>
            <Object name="Grid"><LayoutElement minWidth="0" preferredWidth="0" flexibleWidth="2"/>
              <GridLayout cellSize="80 40" spacing="10" align="Center"/>
              <Object><Rect/></Object><Object><Rect/></Object><Object name="Third"><Rect/></Object>
            </Object>)");
    // Fixed keeps 100, and the other 300 are shared 1 to 2. This works out because Grid's element
    // sets its own minimum and preferred width to 0, so that its cells claim nothing beforehand.
    EXPECT_EQ(Place("Narrow"), (Box{100, 0, 100, 200}));
    // Two cells of 80 and a gap of 10 fit in Grid's 200, so the third wraps. The block of 170 by
    // 90 is centred as a whole, which puts its lower left cell at 200 + 15 = 215 and (200 - 90) /
    // 2 = 55.
    EXPECT_EQ(Place("Grid/Third"), (Box{215, 55, 80, 40}));
}

} // namespace
} // namespace Engine
