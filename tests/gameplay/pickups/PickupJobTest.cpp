/*
 * Checks the job that places notes along a spline, first as part of the running game and then on
 * its own. Both tests take real notes from a started song, hand them to the job with a time and a
 * speed, and look at the result only after the job has been completed.
 */
#include "gameplay/pickups/PickupJob.h"
#include "engine/scene/SceneObject.h"
#include "support/CircleSpline.h"
#include "support/PickupTest.h"
#include "world/walker/Walker.h"

namespace Vornhalt {
namespace {

using enum EntityType;

class PickupJobTest : public Testing::PickupTest {
public:
    static constexpr float radius = 100;

    // A circle has a known shape everywhere, and the song's own path is left out of it.
    PickupJobTest() { Testing::MakeCircle(*spline, radius); }

    Ref<Spline> spline = Add<Spline>("Loop");
};

TEST_F(PickupJobTest, PlacesTheNotesOnTheLoopAfterAllUpdates) {
    Start({.notes = ListNote(2, 1, 0) + ListNote(2.5, 1, 1) + ListNote(3, 1, 2)});
    PlayUntil(1);
    PlacePickupsOnPath& placement = Placement();
    const std::vector<Ref<Pickup>> notes = Live(FieldMiddle);
    ASSERT_EQ(notes.size(), 3u);

    // The switch is shared by the whole program, so it is turned off again right after the step.
    PlacePickupsOnPath::UseJobs() = true;
    placement.job = std::make_unique<PickupJob>();
    placement.job->SetupJob(*spline, placement.VerticalOffset);
    const double now = clock->PlaybackTime();
    const float speed = placement.SpeedAt(now);
    placement.job->UpdatePositions(placement.GetActivePickups(), *player, now, speed, 0);
    // The step completes the job and so writes the positions to the notes; reading them earlier
    // would show the old ones.
    Step();
    PlacePickupsOnPath::UseJobs() = false;

    // The walker is nowhere near the loop; it is taken to be at the loop's nearest point.
    const float walkerZ = spline->GetClosestZPositionToWorld(player->walker->Transform().Position());
    for (const Ref<Pickup>& note : notes) {
        // The distance along the loop is speed times the time left, so at speed 10 a note one
        // second away lies 10 units ahead.
        const float ahead = speed * static_cast<float>(note->pos.time - now);
        const float roll = player->walker->rotation + Pickup::LANE_ROTATIONS[note->pos.lane];
        const PositionAndOrientation expected = spline->GetRotatedSplineTransform2(
            {note->pos.x, note->pos.y + placement.VerticalOffset, ahead + walkerZ}, roll);
        EXPECT_NEAR(glm::distance(note->Transform().Position(), expected.position), 0, 1e-3)
            << note->pos.time;
        EXPECT_NEAR(Engine::Angle(note->Transform().Rotation(), expected.quaternion), 0, 0.1)
            << note->pos.time;
        // Up to the roll, a note hangs below the loop by the placement's height.
        const glm::vec3 onLoop = spline->GetPosition(ahead + walkerZ);
        // The offset is negative, so its negation is the distance expected.
        EXPECT_NEAR(glm::distance(note->Transform().Position(), onLoop), -placement.VerticalOffset, 1e-3);
    }
    EXPECT_FALSE(placement.job->IsRunning());
}

TEST_F(PickupJobTest, TicksOnceForNotesThatHaveReachedTheShip) {
    Start({.notes = ListNote(1) + ListNote(1.1)});
    PlayUntil(1.2);
    PickupJob job;
    job.SetupJob(*spline, 0);
    // At 1.2 the notes at 1 and 1.1 have both been reached, and they share a single flag. The
    // second run, set back to time 0, reaches none and must clear it.
    job.UpdatePositions(Placement().GetActivePickups(), *player, clock->PlaybackTime(), 10, 0);
    job.Complete(*player);
    EXPECT_TRUE(job.Job().triggerTick);
    job.UpdatePositions(Placement().GetActivePickups(), *player, 0, 10, 0);
    job.Complete(*player);
    EXPECT_FALSE(job.Job().triggerTick);
}

} // namespace
} // namespace Vornhalt
