#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/SceneObject.h"
#include "framework/Vocabulary.h"

/// Tuning that a game built on the framework may author; this game reads none of it.
namespace Drevik::Settings {

/// How the camera travels, and how far ahead and behind the world is kept loaded.
class GameProfile final : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    bool isTranslatingCamera = true;
    /// Seconds.
    float loadTimeForward = 30;
    float loadTimeBackward = 3;
};

enum class PoolPickupIdentity { None = -1, Field = 0, Hold = 1 };

/// One kind of pickup to keep copies of.
struct PoolPickup {
    Engine::Ref<Engine::SceneObject> sceneObject;
    PoolPickupIdentity identity = PoolPickupIdentity::None;

    void Describe(Engine::Fields& fields);
};

/// The pickups to pool, and how many copies of each to make before they are needed.
class PickupProfile final : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    int warmUpAmount = 3;
    std::vector<PoolPickup> types;
};

} // namespace Drevik::Settings
