#pragma once

#include "gameplay/pickups/PlacePickupsOnPath.h"
#include "support/PlayerTest.h"

namespace Testing {

/// A player test that looks at what lies on the first player's track.
class PickupTest : public PlayerTest {
public:
    /// A note in no lane of the road, and in that star set unless it is 0.
    static std::string StarNote(double time, Vornhalt::EntityType type, int set, bool isLast = false) {
        return fmt::format(R"(<Note time="{}" type="Pickup" color="{}" lane="-1">
                                <starData SetID="{}" IsLastInSet="{}"/></Note>)",
                           time, static_cast<int>(type), set, isLast);
    }

    static std::string Repeated(const std::string& note, int count) {
        return fmt::to_string(fmt::join(std::vector(count, note), ""));
    }

    /// Runs until an update has seen that song time.
    void PlayUntil(double songTime) {
        ASSERT_TRUE(RunUntil([&] { return clock->PlaybackTime() >= songTime; }, songTime + 1));
    }

    Vornhalt::PlacePickupsOnPath& Placement() const { return *player->placePickups; }

    /// The live pickups of a kind, in the order of their spawning.
    std::vector<Engine::Ref<Vornhalt::Pickup>> Live(Vornhalt::EntityType type) const {
        std::vector<Engine::Ref<Vornhalt::Pickup>> found = Placement().GetActivePickups();
        std::erase_if(found, [type](auto pickup) { return pickup->entityType != type; });
        return found;
    }
};

} // namespace Testing
