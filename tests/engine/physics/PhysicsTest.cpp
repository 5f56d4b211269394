/*
 * Checks the overlap of moving solids first, then trigger events and ray casts in a small scene
 * laid out along z. The fixture's ship is moved by FlyTo, which takes one fixed step, and
 * ContactDiary components write down what each object hears.
 */
#include "engine/physics/Physics.h"

#include "support/EngineTest.h"

namespace {

using namespace Engine;

TEST(Solids, OverlapNowOrAlongTheWay) {
    const OrientedBox cube{{}, {1, 1, 1}};
    const glm::mat3 aboutY = glm::mat3_cast(FromEuler({0, 45, 0}));
    const glm::mat3 aboutZ = glm::mat3_cast(FromEuler({0, 0, 45}));
    const struct {
        Solid a, b;
        // The motion that ends at a's given position, relative to b. The sphere at x = 9 with
        // travel 18 came from -9 and passed b, while with -18 it came from 27 and did not. The one
        // with travel (7, -7) runs along x + y = 4, which passes the cube's edge at 1.414.
        glm::vec3 travel;
        bool touch;
    } cases[] = {
        {Sphere{{2.9f, 0, 0}, 1}, Sphere{{}, 2}, {}, true},
        {Sphere{{9, 2.9f, 0}, 1}, Sphere{{}, 2}, {18, 0, 0}, true},
        {Sphere{{9, 2.9f, 0}, 1}, Sphere{{}, 2}, {-18, 0, 0}, false},
        // The cube's edge is 1.414 from (2, 2).
        {Sphere{{2, 2, 0}, 1.4f}, cube, {}, false},
        {Sphere{{2, 2, 0}, 1.42f}, cube, {}, true},
        {Sphere{{5, -1, 0}, 1.4f}, cube, {7, -7, 0}, false},
        {Sphere{{5, -1, 0}, 1.42f}, cube, {7, -7, 0}, true},
        {OrientedBox{{2.4f, 0, 0}, {1, 1, 1}, aboutY}, cube, {}, true},
        // Crossed edges, which no face separates: they meet at 2.83.
        {OrientedBox{{2.8f, 0, 0}, {1, 1, 1}, aboutY}, OrientedBox{{}, {1, 1, 1}, aboutZ}, {}, true},
        {OrientedBox{{2.9f, 0, 0}, {1, 1, 1}, aboutY}, OrientedBox{{}, {1, 1, 1}, aboutZ}, {}, false},
        {OrientedBox{{0, 0, 4}, {1, 1, 0}}, cube, {0, 0, 8}, true},
        {OrientedBox{{5, 0, 0}, {1, 1, 1}}, cube, {5, -5, 0}, false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Overlap(each.a, each.b, each.travel), each.touch) << &each - cases;
        // Swapping the solids reverses their relative motion, so the travel changes sign.
        EXPECT_EQ(Overlap(each.b, each.a, -each.travel), each.touch) << &each - cases;
    }
}

class ContactDiary final : public Component, public TriggerListener {
public:
    void OnTriggerEnter(Collider& other) override { diary += "+" + other.Name(); }
    void OnTriggerExit(Collider& other) override { diary += "-" + other.Name(); }

    std::string diary;
};
ENGINE_REGISTER(ContactDiary);

class PhysicsTest : public Testing::EngineTest {
public:
    /// Moves the ship along z, takes a fixed step and gives what the ship heard.
    std::string FlyTo(float z) {
        ship->Transform().SetLocalPosition({0, 0, z});
        Step(1, 0.02);
        // Emptying the ship's diary makes each call return only new events, while the gate's and
        // the rock's keep growing.
        return std::exchange(ship->diary, {});
    }

    // The rock's scale doubles its offset and radius, so it spans z 28 to 32. The turned wall
    // spans 31 to 33 and thus overlaps it. The ship's diary hears events although it is disabled.
    const Ref<SceneObject> world = LoadObjects(R"(<Object name="World">
        <Object name="Gate" position="0 0 5"><BoxCollider isTrigger="true" size="4 4 0.01"/><ContactDiary/></Object>
        <Object name="Ship"><SphereCollider isTrigger="true" radius="0.1"/><ContactDiary enabled="false"/></Object>
        <Object name="Rock" position="0 0 20" scale="2"><SphereCollider center="0 0 5" radius="1"/><ContactDiary/></Object>
        <Object name="Wall" position="0 0 32" rotation="0 90 0"><BoxCollider size="2 9 9"/></Object></Object>)");
    const Ref<ContactDiary> gate = world->Transform().Find("Gate")->Owner().GetComponent<ContactDiary>();
    const Ref<ContactDiary> ship = world->Transform().Find("Ship")->Owner().GetComponent<ContactDiary>();
    const Ref<ContactDiary> rock = world->Transform().Find("Rock")->Owner().GetComponent<ContactDiary>();
};

TEST_F(PhysicsTest, AFastShipMeetsAThinGateOnceButATeleportingOneDoesNot) {
    EXPECT_EQ(FlyTo(4.6f), "");
    EXPECT_EQ(FlyTo(5.3f), "+Gate");
    EXPECT_EQ(FlyTo(6), "-Gate");
    EXPECT_EQ(gate->diary, "+Ship-Ship");

    ship->Owner().GetComponent<Collider>()->Teleport();
    EXPECT_EQ(FlyTo(4), "");
    // This move crosses the gate at 5 without a call to Teleport, so a long enough jump in one
    // step also counts as a teleport.
    EXPECT_EQ(FlyTo(25), "");
    EXPECT_EQ(FlyTo(29), "+Rock");
    EXPECT_EQ(FlyTo(29.5f), "");
    EXPECT_EQ(rock->diary, "+Ship") << "two solid colliders report nothing";
}

TEST_F(PhysicsTest, AReusedObjectFiresAgainAndADestroyedOneIsForgotten) {
    EXPECT_EQ(FlyTo(5), "+Gate");
    // Switching the gate off and on makes it enter anew, with no exit reported in between.
    gate->Owner().SetActive(false);
    gate->Owner().SetActive(true);
    EXPECT_EQ(FlyTo(5), "+Gate");
    DestroyImmediate(gate->Owner());
    EXPECT_EQ(FlyTo(6), "");
}

TEST_F(PhysicsTest, ARayFindsTheNearestColliderThatItEnters) {
    const auto cast = [](float z, float length = 100, LayerMask layers = LayerMask::Everything()) {
        const std::optional<RaycastHit> hit = Physics::Raycast({{0, 0, z}, Axis::forward}, length, layers);
        return hit ? fmt::format("{} {:.1f}", hit->collider->Name(), hit->point.z) : "";
    };
    EXPECT_EQ(cast(-1), "Ship -0.1");
    // The ray starts inside the ship, which is therefore not hit.
    EXPECT_EQ(cast(0), "Gate 5.0");
    EXPECT_EQ(cast(6), "Rock 28.0");
    // A length of 21 ends at 27, one short of the rock.
    EXPECT_EQ(cast(6, 21), "");
    EXPECT_EQ(cast(40), "");
    rock->Owner().layer = 1;
    EXPECT_EQ(cast(6, 100, LayerMask::Of(0)), "Wall 31.0");
}

} // namespace
