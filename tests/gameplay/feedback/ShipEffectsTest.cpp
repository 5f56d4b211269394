/*
 * Drives the ship's feedback directly on a player in a running song and checks which effects play,
 * which colour is remembered and whether pooled effects return. Catches and misses go through the
 * pickup trigger, while strums, landings and boosts are called on the effects trigger itself. The
 * helpers read the results from the scene: particle systems under the effects object, active
 * objects under the pool's parent, and lines in the log.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/material/Material.h"
#include "gameplay/feedback/GameplayEffectsTrigger.h"
#include "gameplay/feedback/PickupEffectTrigger.h"
#include "services/settings/LocalSettings.h"
#include "support/PlayerTest.h"
#include "world/level/LevelSceneRoot.h"

namespace Vornhalt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ShipEffects : Testing::PlayerTest {
    /// The names of the ship's effects that are playing, which are then ended.
    std::vector<std::string> TakePlaying() const {
        std::vector<std::string> names;
        for (const Ref<Engine::Transform>& child : Effects().Transform().Children()) {
            const auto system = child->Owner().GetComponent<Engine::ParticleSystem>();
            if (system->IsPlaying())
                names.push_back(system->Name());
            // Stopped whether it was playing or not, so that the next call names only what has
            // started since this one.
            system->Stop();
        }
        return names;
    }

    /// How many streaks, fountains and explosions are out of their pools.
    int PooledEffectsInUse() const {
        // An effect waiting in its pool is inactive, so the active children are the ones in use.
        return std::ranges::count_if(root->Transform().Find("GameplayEffects")->Children(),
                                     [](const auto& effect) { return effect->Owner().IsActive(); });
    }

    GameplayEffectsTrigger& Effects() const { return *player->gameplayEffectsTrigger; }

    /// The lines since the last call that tell of the sound output.
    std::vector<std::string> TakeAudioProfileLines() {
        std::vector<std::string> lines;
        for (std::string& line : TakeLog(Engine::Log::Level::Info))
            if (line.starts_with("LocalSettings.Instance.audioProfile"))
                lines.push_back(std::move(line));
        return lines;
    }
};

TEST_F(ShipEffects, FollowTheTierAndTheLatestColourCaught) {
    Start({.notes = ListNote(3)});
    RunUpTo(2.5);
    PickupEffectTrigger& feedback = *player->pickupEffects;
    Pickup& note = NoteAt(3);

    // At the starting tier a miss plays nothing. Only after the tier has gone up do a catch and a
    // miss show Hit2 and Miss.
    feedback.Pickup(false, Color::red, note, false);
    EXPECT_THAT(TakePlaying(), IsEmpty());
    Score().ScoreTier.LevelUpToLevel3();
    feedback.Pickup(true, Color::green, note, false);
    EXPECT_THAT(TakePlaying(), ElementsAre("Hit2"));
    // The miss comes with red, yet the remembered colour stays the green of the last catch.
    feedback.Pickup(false, Color::red, note, false);
    EXPECT_THAT(TakePlaying(), ElementsAre("Miss"));
    EXPECT_EQ(feedback.pickupColor, Color::green);
    // Told once, and again when it changes.
    EXPECT_THAT(TakeAudioProfileLines(), ElementsAre("LocalSettings.Instance.audioProfile 0"));

    Effects().CompletedStrum(1);
    EXPECT_THAT(TakePlaying(), ElementsAre("Strum1", "StrumWave"));

    // Wireless sound comes late, and the effects would be out of step with it.
    LocalSettings::Instance().audioProfile = 1;
    // Called twice to show that the new profile is logged once, not per catch. The colour is still
    // taken over although no effect plays.
    feedback.Pickup(true, Color::blue, note, false);
    feedback.Pickup(true, Color::blue, note, false);
    EXPECT_THAT(TakePlaying(), IsEmpty());
    EXPECT_EQ(feedback.pickupColor, Color::blue);
    EXPECT_THAT(TakeAudioProfileLines(), ElementsAre("LocalSettings.Instance.audioProfile 1"));
}

TEST_F(ShipEffects, KeepTheLatestColourThroughAHitOnAKindWithoutOne) {
    // The strum at 3 is of a kind that has no colour. Hitting it with red must leave both the
    // colour and the type of the catch before it.
    Start({.notes = ListNote(2) + Note(3, EntityType::StrumLeftTap)});
    RunUpTo(2.5);
    PickupEffectTrigger& feedback = *player->pickupEffects;
    feedback.Pickup(true, Color::green, NoteAt(2), false);
    feedback.Pickup(true, Color::red, NoteAt(3), false);
    EXPECT_EQ(feedback.pickupColor, Color::green);
    EXPECT_EQ(feedback.pickupType, static_cast<int>(EntityType::FieldMiddle));
}

// The tint passed in is opaque red, while the ring's material is half transparent. Only the colour
// may be taken over: an alpha of 1 would make the ring solid.
TEST_F(ShipEffects, ALandingsTintKeepsItsOpacity) {
    Start({});
    Engine::Material& ring = *player->Transform()
                                  .Find("Landing/*/Ring")
                                  ->Owner()
                                  .GetComponent<Engine::Renderer>()
                                  ->SharedMaterial();
    ring.SetColor("_TintColor", Color::white.WithAlpha(0.5f));
    Effects().PlayLand({}, 1, Color::red, EntityType::PickupLeft);
    EXPECT_EQ(ring.GetColor("_TintColor"), Color::red.WithAlpha(0.5f));
}

// Runs the same test for one and for two players.
struct BoostStreaks : ShipEffects, testing::WithParamInterface<int> {};

TEST_P(BoostStreaks, EndByThemselvesAndGoBackToTheirPool) {
    Start({}, GetParam());
    RunFor(1);
    // Clears whatever the start of the run has set off, so that the counts below begin at zero.
    Effects().StopBoost(true);
    EXPECT_EQ(PooledEffectsInUse(), 0);

    // Nothing stops the boost here. More than ten effects are out after 1.9 seconds, and by 4.6
    // seconds all must have gone back by themselves; one that did not would be lost to the pool.
    Effects().PlayBoost();
    RunFor(1.9);
    EXPECT_GT(PooledEffectsInUse(), 10);
    RunFor(2.7);
    EXPECT_EQ(PooledEffectsInUse(), 0);

    Effects().StopBoost(true);
    // The explosion takes three effects, which are likewise back within 2.6 seconds.
    player->pickupEffects->ExplodeShip();
    EXPECT_EQ(PooledEffectsInUse(), 3);
    RunFor(2.6);
    EXPECT_EQ(PooledEffectsInUse(), 0);
}

INSTANTIATE_TEST_SUITE_P(ByPlayerCount, BoostStreaks, testing::Values(1, 2));

} // namespace
} // namespace Vornhalt
