#pragma once

#include "framework/Vocabulary.h"
#include "gameplay/chart/EntityType.h"
#include "gameplay/chart/ModeType.h"
#include "world/spline/SplinePath.h"
#include "world/track/FlyArea.h"

#include <future>

namespace Vornhalt::Tovrask {
class Player;
}

namespace Vornhalt {

class Pickup;
class Spline;

/// A data-parallel form of the pickup placement, on a level's path of one piece: it copies what it needs of
/// the live pickups, works out their poses on worker threads while the frame goes on, and puts them in
/// place after all updates. Nothing in the game schedules it.
class PickupJob {
public:
    /// What the workers read and write: nothing of the scene.
    struct PlacePickupsJob {
        static constexpr int precision = SplinePath::precision;
        static constexpr float precisionMultiply = SplinePath::precisionMultiply;

        /// The pose of pickup `i`, and the local rotation of its upright children. Sets `tick` when a note
        /// other than in free flight reaches the ship.
        void Execute(int i, bool& tick);
        /// The same for a run of indices; true for a tick.
        bool ExecuteRange(int begin, int end);

        int splineCount = 0;
        float splineLength = 0;
        SplinePath spline;
        std::vector<FlyArea> FlyAreas;

        float speed = 0;
        double currentTime = 0;
        double VisualLatency = 0;
        float VerticalOffset = 0;
        ModeType steeringModeType = ModeType::List;
        /// Added to each pickup's distance.
        float pickupDistanceOffset = 0;
        /// In degrees.
        float playerWalkerRotation = 0;
        glm::vec3 playerWalkerPosition{0};
        glm::quat playerWalkerZeroRot = Engine::noRotation;
        /// The walker's distance on the path, found once a run.
        float walkerZ = 0;

        // One entry a pickup.
        std::vector<glm::vec3> position;
        std::vector<glm::quat> rotation;
        std::vector<glm::quat> keepRotation;
        std::vector<char> hasPassedTriggerTiming;
        std::vector<int> lane;
        std::vector<double> pickupTime;
        std::vector<ModeType> modeType;
        std::vector<EntityType> entityType;
        bool triggerTick = false;
    };

    ~PickupJob() { Dispose(); }

    /// Takes a copy of the path, its fly areas and the height of the notes above it.
    void SetupJob(Spline& spline, float VerticalOffset);
    /// Starts a run over the live pickups.
    void UpdatePositions(std::span<const Ref<Pickup>> activePickups, Tovrask::Player& player,
                         double currentTime, float speed, double VisualLatency);
    /// Waits for the run and puts its poses in place. Without a run it does nothing.
    void Complete(Tovrask::Player& player);
    void Dispose();
    bool IsRunning() const { return jobHandle.valid(); }

    const PlacePickupsJob& Job() const { return job; }

private:
    /// Waits for a run that is under way.
    void DisposeNonSplineData();
    void DisposeSplineData();

    PlacePickupsJob job;
    std::vector<Ref<Pickup>> lastPickups;
    std::future<bool> jobHandle;
};

} // namespace Vornhalt
