/*
 * Builds one small inactive tree, R with the children A and B and the leaf a below A, and checks
 * walking, searching, naming and changing it. The fixture makes a new tree for each test, so a
 * test may alter or destroy it freely.
 */
#include "framework/extensions/SceneObjectExtensions.h"
#include "framework/extensions/TransformExtensions.h"
#include "support/EngineTest.h"

namespace Vornhalt::InCommon::TransformExtensions {
namespace {

using Engine::Transform;
using testing::ElementsAre;

class HierarchyExtensions : public Testing::EngineTest {
protected:
    Transform& root = LoadObjects(R"(
        <Object name="R" scale="2 4 0" active="false">
          <Object name="A" active="false"><Object name="a" position="1 2 3" active="false"/></Object>
          <Object name="B"/>
        </Object>)")
                          ->Transform();
    // Must stay declared after root, since members are initialised in order and this one searches
    // through root.
    Transform& leaf = *root.Find("A/a");
};

TEST_F(HierarchyExtensions, WalksLastChildFirstAndSearchesInOrder) {
    std::string names;
    ForEachChild(root, [&](Transform& each) { names += each.Name(); });
    EXPECT_EQ(names, "RBAa");
    // R also passes the test but is missing from the result: the search starts below the given
    // transform. A is refused, yet its child is still visited.
    EXPECT_THAT(FindAllRecursive(root, [](Transform& each) { return each.Name() != "A"; }),
                ElementsAre(root.Find("A/a"), root.Find("B")));
    // The leaf bears the name itself, but it is not among its own descendants, so the result is
    // null and an error is logged.
    EXPECT_FALSE(FindRecursiveSafe(leaf, "a"));
    EXPECT_THAT(TakeLog(Engine::Log::Level::Error),
                ElementsAre("Could not recursively find a transform named a inside R/A/a"));
}

TEST_F(HierarchyExtensions, NamesFromBelowTheAncestor) {
    // B is no ancestor of the leaf and "none" finds nothing; both fall back to the full path.
    for (const auto& [ancestor, name] :
         {std::pair{"A/a", "a"}, {"A", "a"}, {".", "A/a"}, {"B", "R/A/a"}, {"none", "R/A/a"}})
        EXPECT_EQ(RelativeName(leaf, root.Find(ancestor)), name) << ancestor;
}

TEST_F(HierarchyExtensions, ChangesWholeTrees) {
    // R, A and a are all inactive, so each of the three has to be switched on.
    SceneObjectExtensions::SetActiveParentsUntilThisIsActive(leaf.Owner());
    EXPECT_TRUE(leaf.Owner().IsActiveInHierarchy());
    SetLayerToThisAndChildren(root, 3);
    EXPECT_EQ(leaf.Owner().layer, 3);
    SetGlobalScale(leaf, glm::vec3(1));
    // The parents scale by (2, 4, 0), so a global 1 needs 1/2 and 1/4; the axis scaled by zero
    // gets 0 instead of a division by zero.
    EXPECT_EQ(leaf.LocalScale(), glm::vec3(0.5, 0.25, 0));
    EXPECT_EQ(ComponentExtensions::GetCopyOf(root, leaf)->LocalPosition(), glm::vec3(1, 2, 3));
    DestroyAllChildren(root);
    Step();
    EXPECT_EQ(root.ChildCount(), 0);
}

} // namespace
} // namespace Vornhalt::InCommon::TransformExtensions
