/*
 * Checks world and local poses, reparenting, path lookup and component search on a small tree of
 * objects. The fixture loads the tree anew for each test and keeps references to its root and to
 * the deeper of two objects called Hand. The tests change the tree through these references and
 * compare the poses, paths and counts that follow.
 */
#include "support/EngineTest.h"
#include "support/Matchers.h"

namespace Engine {
namespace {

using Testing::IsNear;

class Hierarchy : public Testing::EngineTest {
public:
    Transform& root = LoadObjects(R"(
        <Object name="Root" position="10 0 0" rotation="0 90 0" scale="2">
            <Object name="Arm"><Object name="Hand" position="0 0 1"/></Object>
            <Object name="Hand"/>
        </Object>)")
                          ->Transform();
    // Must stay declared after root: members are initialised in declaration order, and this one
    // searches from root.
    Transform& hand = *root.Find("Arm/Hand");
};

TEST_F(Hierarchy, AWorldPoseFollowsItsAncestors) {
    EXPECT_THAT(hand.Position(), IsNear({12, 0, 0}));
    EXPECT_THAT(hand.Forward(), IsNear({1, 0, 0}));
    const auto version = hand.PoseVersion();
    root.Translate({0, 0, 3});
    EXPECT_NE(hand.PoseVersion(), version);
    // The shift by 3 runs along root's own turned axis and ignores its scale: local z points to
    // world x, so 12 becomes 15.
    EXPECT_THAT(hand.Position(), IsNear({15, 0, 0}));
    EXPECT_THAT(hand.InverseTransformPoint({15, 0, -4}), IsNear({2, 0, 0}));
    EXPECT_THAT(MultiplyPoint(hand.WorldToLocal(), {15, 0, -4}), IsNear({2, 0, 0}));

    root.SetLocalScale(glm::vec3(0));
    hand.SetPosition({1, 2, 3});
    EXPECT_THAT(hand.LocalPosition(), IsNear({0, 0, 0})) << "never not-a-number";
}

TEST_F(Hierarchy, ReparentingKeepsTheWorldOrTheLocalPose) {
    hand.SetParent(nullptr);
    EXPECT_THAT(hand.LocalPosition(), IsNear({12, 0, 0}));
    EXPECT_THAT(hand.LocalEulerAngles(), IsNear({0, 90, 0}));
    EXPECT_THAT(hand.LocalScale(), IsNear({2, 2, 2}));
    EXPECT_TRUE(hand.Owner().IsActiveInHierarchy());

    root.Owner().SetActive(false);
    hand.SetParent(root, Keep::LocalPose);
    // Root turns local x to world -z and doubles it, so the kept local (12, 0, 0) lands at z =
    // -24.
    EXPECT_THAT(hand.Position(), IsNear({10, 0, -24}));
    EXPECT_FALSE(hand.Owner().IsActiveInHierarchy());
    EXPECT_THROW(root.SetParent(hand), std::logic_error);
}

TEST_F(Hierarchy, PathsAndSearchesGoInPreOrder) {
    EXPECT_EQ(root.Find("*/Hand")->Path(), "Root/Arm/Hand");
    EXPECT_EQ(hand.Find("../..//Hand/")->Path(), "Root/Hand");
    EXPECT_FALSE(root.Find("*/Root"));
    root.Find("Hand")->SetSiblingIndex(0);
    // The star matches at whatever depth, first in pre-order, so moving root's own Hand ahead of
    // Arm changes the result.
    EXPECT_EQ(root.Find("*/Hand")->Path(), "Root/Hand");

    root.Find("Arm")->Owner().SetActive(false);
    EXPECT_EQ(root.Owner().GetComponentsInChildren<Transform>().size(), 2u);
    EXPECT_EQ(root.Owner().GetComponentsInChildren<Transform>(Inactive::Include).size(), 4u);
}

} // namespace
} // namespace Engine
