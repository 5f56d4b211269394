/*
 * Loads particle systems from scene text, steps time by hand and checks how many particles live,
 * where they are and which state the system reports. Time passes only through Step and RunFor, so
 * expected counts and positions follow from rate, duration and elapsed seconds.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/content/ContentFiles.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

class ParticleSystemTest : public Testing::EngineTest {
public:
    Ref<ParticleSystem> Load(std::string_view fields, std::string_view children = "") {
        return LoadObjects(
                   fmt::format("<Object name=\"Effect\"><ParticleSystem {}/>{}</Object>", fields, children))
            ->GetComponent<ParticleSystem>();
    }
};

// The lifetime of 9 outlasts the 2.5 seconds, so the count is what was emitted. With a delay of 2,
// half a second at 10.1 gives 5; the looping bursts run at 0, 0.99, 1, 1.99 and 2, giving 3 + 4 +
// 3 + 4 + 3 = 17.
TEST_F(ParticleSystemTest, EmitsByRateAndBurstsWithinItsCycle) {
    const struct {
        std::string_view fields;
        std::size_t count;
    } cases[] = {
        {R"(rate="10.5")", 10},
        {R"(rate="10.1" looping="true" duration="0.3")", 25},
        {R"(rate="10.1" looping="true" delay="2")", 5},
        {R"(bursts="0 3, 0.99 4")", 7},
        {R"(bursts="0 3, 0.99 4" looping="true")", 17},
        {R"(rate="1e9" bursts="0 9" maxParticles="20")", 20},
        {R"(rate="10" bursts="0 9" emits="false")", 0},
    };
    for (const auto& [fields, count] : cases) {
        const Ref<ParticleSystem> system = Load(fmt::format("lifetime=\"9\" {}", fields));
        RunFor(2.5);
        EXPECT_EQ(system->Particles().size(), count) << fields;
    }
}

TEST_F(ParticleSystemTest, MovesAlikeAtAnyFrameRate) {
    const struct {
        std::string_view fields;
        // Exact results for speed 4: gravity falls 10 / 2 = 5, drag gives 4 * (1 - 1/e) = 2.528,
        // and a speed fading to zero over 2 seconds covers 4 * (1 - 1/4) = 3.
        glm::vec3 afterOneSecond;
    } cases[] = {
        {R"(gravity="0 -10 0")", {0, -5, 4}},
        {R"(drag="1")", {0, 0, 2.528f}},
        {R"(speedOverLife="0 1, 1 0")", {0, 0, 3}},
    };
    for (const auto& [fields, afterOneSecond] : cases) {
        for (const int rate : {50, 240}) {
            const Ref<ParticleSystem> system =
                Load(fmt::format(R"(bursts="0 1" shape="Cone" angle="0" speed="4" lifetime="2" {})", fields));
            Step(rate, 1.0 / rate);
            EXPECT_LT(glm::distance(system->Particles()[0].position, afterOneSecond), 0.01) << fields << rate;
        }
    }
}

TEST_F(ParticleSystemTest, LeavesAnEvenTrailInTheWorldButNoneOnATeleport) {
    const Ref<ParticleSystem> system = Load(R"(space="World" rate="500" size="0.1")");
    Step(1, 0.02);
    system->Clear();
    system->Transform().SetPosition({0, 0, 1});
    Step(1, 0.02);
    // A copy, because the later steps change the system's own particles. At 500 per second a step
    // of 0.02 emits ten, spread over one unit of movement, hence the spacing of 0.1.
    const std::vector<Particle> trail(system->Particles().begin(), system->Particles().end());
    ASSERT_GE(trail.size(), 9);
    for (std::size_t i = 1; i < trail.size(); ++i)
        EXPECT_NEAR(trail[i].position.z - trail[i - 1].position.z, 0.1, 1e-3);

    // A jump of 99 units in one step leaves nothing along the way: the first new particle is at
    // 100 and the old ones stay put.
    system->Transform().SetPosition({0, 0, 100});
    Step(1, 0.02);
    EXPECT_EQ(system->Particles()[0].position, trail[0].position);
    EXPECT_EQ(system->Particles()[trail.size()].position.z, 100);
    EXPECT_LT(system->WorldBounds().Min().z, trail[0].position.z);
    EXPECT_GT(system->WorldBounds().Max().z, 100);

    // The bounds follow the particles from one update to the next.
    system->Transform().SetPosition({0, 0, 200});
    Step(1, 0.02);
    EXPECT_GT(system->WorldBounds().Max().z, 200);
}

TEST_F(ParticleSystemTest, PlaysStopsAndFinishesWithItsChildren) {
    const Ref<ParticleSystem> system = Load(R"(playOnEnable="false" duration="0.1" bursts="0 1")", R"(
        <Object name="Child"><ParticleSystem playOnEnable="false" looping="true" prewarm="true" rate="20"/></Object>)");
    const Ref<ParticleSystem> child = system->Transform().Child(0).Owner().GetComponent<ParticleSystem>();
    EXPECT_FALSE(system->IsAlive());
    system->Play();
    Step();
    // Prewarming fills the child on its first step, as if it had been running before.
    EXPECT_NEAR(child->Particles().size(), 20, 1);
    RunFor(0.5);
    EXPECT_TRUE(system->IsPlaying()) << "its particle lives";
    RunFor(0.6);
    EXPECT_FALSE(system->IsPlaying());
    // The system itself has finished, but IsAlive also counts the looping child.
    EXPECT_TRUE(system->IsAlive());

    system->Stop();
    EXPECT_FALSE(child->IsPlaying());
    EXPECT_TRUE(system->IsAlive());
    RunFor(1.1);
    EXPECT_FALSE(system->IsAlive());

    system->Play();
    Step();
    system->Owner().SetActive(false);
    // Play on an inactive object must start nothing.
    system->Play();
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, AStartColorTintsOnlyLaterParticlesAndTheSeedFixesThem) {
    const auto burstTwice = [this] {
        const Ref<ParticleSystem> system = Load(R"(bursts="0 1" speed="1 9")");
        Step();
        system->startColor = Color::red;
        // Playing again adds a burst without removing the first particle, so index 1 is the later
        // one.
        system->Play();
        Step();
        EXPECT_EQ(system->Particles()[0].color, Color::white);
        EXPECT_EQ(system->Particles()[1].color, Color::red);
        EXPECT_NE(system->Particles()[0].velocity, system->Particles()[1].velocity);
        return system->Particles()[1].velocity;
    };
    const glm::vec3 first = burstTwice();
    Restart();
    EXPECT_EQ(burstTwice(), first);
}

TEST_F(ParticleSystemTest, RefusesFaultyContent) {
    // A burst needs a time and a count, and one at 1 is refused where 0.99 is accepted above.
    for (const char* fields : {R"(duration="0")", R"(bursts="1 5")", R"(bursts="30")", R"(size="1 2 3")"})
        EXPECT_THROW(Load(fields), ContentError) << fields;
}

} // namespace
