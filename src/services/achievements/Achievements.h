#pragma once

#include <cstdint>
#include <memory>

namespace Vornhalt::Services {

/// Where a platform is told of achievements.
class IAchievementsService {
public:
    virtual ~IAchievementsService() = default;

    virtual void Award(int id) = 0;
    virtual void Progress(int id, std::uint32_t currentValue, std::uint32_t maxValue) = 0;
};

/// For a platform without achievements of its own: they then live only in the profile.
class DefaultAchievementService final : public IAchievementsService {
public:
    void Award(int /*id*/) override {}
    void Progress(int /*id*/, std::uint32_t /*currentValue*/, std::uint32_t /*maxValue*/) override {}
};

/// Holds the one service.
struct Achievements {
    /// The default one, unless another has been put in its place.
    static IAchievementsService& GetService();

    std::shared_ptr<IAchievementsService> service = std::make_shared<DefaultAchievementService>();
};

} // namespace Vornhalt::Services
