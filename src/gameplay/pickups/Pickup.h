#pragma once

#include "engine/input/ButtonState.h"
#include "engine/input/Key.h"
#include "engine/math/Vector.h"
#include "framework/validation/PVBehaviour.h"
#include "gameplay/chart/TrackEntity.h"
#include "input/ControlType.h"
#include "world/track/LevelManager.h"

#include <array>
#include <optional>

namespace Engine {
class InputPlayer;
class Mesh;
class MeshFilter;
class SpriteRenderer;
class Text;
} // namespace Engine

namespace Vornhalt::Level {
struct ImprovedSplineData;
}

namespace Vornhalt::Tovrask {
class Player;
}

namespace Vornhalt {

class AbstractPickupStates;
class ControlTypeSpriteCollection;
class LevelEffectHolder;
class LocalizedSpriteCollectionHandler;
class Walker;

/// How a lane note shows its place in a star set.
enum class StarPickupMode { Normal, StarPickup, StarFinalPickup };

/// One thing on a player's track: a note, a piece of a hold, a jump, a beat line or the edge of a hole. It is
/// pooled, so a reference that is kept beyond its time may come to mean another note.
class Pickup final : public PVBehaviour {
public:
    /// The roll of each face of the tunnel, in degrees.
    static constexpr std::array<float, 3> LANE_ROTATIONS{0, 120, 240};

    static constexpr bool IsTurnType(EntityType type) {
        return type == EntityType::PickupTurnLeft || type == EntityType::PickupTurnRight;
    }
    /// Lane notes, turns, air notes and fields.
    static constexpr bool IsPickup(EntityType type) {
        return type <= EntityType::PickupAir || type >= EntityType::FieldLeft;
    }
    static constexpr bool IsStrumType(EntityType type) {
        return type == EntityType::PickupStrum || type == EntityType::PickupStrumHold;
    }
    /// Lane notes and turns.
    static constexpr bool IsLanePickup(EntityType type) { return type <= EntityType::PickupTurnRight; }
    /// Whether it is judged as hit or missed.
    static constexpr bool IsPickupable(EntityType type) { return IsPickup(type) || IsStrumType(type); }
    /// Lane notes, turns, air notes and fields.
    static constexpr bool HasColorIndex(EntityType type) {
        return type == EntityType::PickupAir ||
               (EntityType::PickupLeft <= type && type <= EntityType::PickupTurnRight) ||
               (EntityType::FieldLeft <= type && type <= EntityType::FieldFarRight);
    }
    /// Throws `std::invalid_argument` for a kind without a colour.
    static int ConvertToColorIndex(EntityType type);

    void Describe(Engine::Fields& fields) override;
    std::string ToString() const;

    /// The song time at which it is seen to reach the ship: its own, and the video latency.
    double Time() const;
    const Vornhalt::StarPickupData& StarPickupData() const { return pos.starPickupData; }
    bool IsMatchingTimeAndIsPickupable(double time) const;
    /// How far it is turned about the track's centre line, in degrees.
    float Roll(const Walker& walker) const;
    /// Gives the children that stay upright while the tunnel turns this local rotation.
    void SetKeepRotation(const glm::quat& localRotation);

    /// Makes it that entity on that player's track, and ends whatever it was before.
    void Assign(const TrackEntity& entity, Tovrask::Player& owner);
    /// Counts the calls of `Assign`.
    int SpawnNumber() const { return spawnNumber; }
    /// Gives it the looks and sounds of a fresh note.
    void OnSpawned();
    /// Moves it to where it is at that song time, and sounds it when that time is its own.
    void UpdatePosition(Tovrask::Player& owner, float verticalOffset, double currentTime, float speed,
                        int playerCurrentLane);
    void MakeOptional() { isOptional = true; }
    /// It was hit.
    void Activate();
    /// It was hit wrongly, or let go too early.
    void PickupFailed();
    /// It went by untouched.
    void OnPickupPassed();
    void SetActive(bool active);

    // Looks

    void SetIsLevelUp(bool levelUp);
    void SetLayerToPickup(int layer);
    StarPickupMode GetStarPickupMode(bool isStar) const;
    void ShowStarPickup(bool isStar);
    void OnStarPickupFailed() { ShowStarPickup(false); }
    /// Shows the look of that streak tier.
    void UpdateLevel(int newLevel);

    // Sound. A note sounds once.

    bool HasPlayedAudio() const { return hasPlayedAudio || hasPlayedStarPickupAudio; }
    void PlayPickupAudio(int audioNameHash);
    /// For the hit that completes a star set.
    void PlayStarPickup();
    void MutePickupAudio() { hasPlayedAudio = hasPlayedStarPickupAudio = true; }

    // Hints of what to press

    /// Fades the hints as the player shows that they are not needed.
    void UpdateShowL1();
    /// A note looks the same whatever it is played with.
    void UpdateIcon(ControlType /*spawnedByControlType*/) {}
    void SetKeyboard();
    void SetGamepad();
    /// -1 for a kind that has no button.
    int GetRemapActionId() const;
    Engine::Pole GetAxisContribution() const;
    Engine::Key GetKeyCode() const;

    // What the template is for.
    EntityType entityType = EntityType::PickupLeft;
    ModeType mode = ModeType::List;
    ControlType controlType = ControlType::Playstation;
    Color color = Color::white;
    /// That of the ship's hit and miss effects.
    Color effectColor = Color::white;
    /// How many the pool makes for each player before play.
    int PoolWarmupCount = 1;
    /// The template's place in the entity database.
    int sortIndex = 0;

    Ref<Tovrask::Player> player;
    TrackEntity pos;
    /// Where it was last placed: x to the right, y up, z the distance along the track.
    glm::vec3 posInSpline{0};
    /// The ship has touched it, or the player has hit it.
    bool isPickedUp = false;
    /// It has been judged, which happens once.
    bool isScored = false;
    /// Missing it does not break the streak.
    bool isOptional = false;
    /// Hitting it raises the streak tier.
    bool isLevelUp = false;
    /// Its button is down.
    bool isOpen = false;
    /// It has been in time to be hit, so it can be missed. One that was spawned long after its time cannot.
    bool hasBeenTimable = false;

private:
    enum class SymbolMode { Keyboard, Gamepad };

    void OnValidation(const OperationResultHandler& handler) override;

    void PlayScheduledSound(int playerCurrentLane);
    std::optional<Level::ImprovedSplineData> FindPose(const Walker& walker);
    std::optional<Level::ImprovedSplineData> FindPoseOnTrack(const Walker& walker);
    void UpdateStrumHoldLevelEffects();

    // PickupHints.cpp
    void DescribeHints(Engine::Fields& fields);
    Ref<Engine::InputPlayer> HintedPlayer() const;
    void UpdateAlphaOnSprite(Ref<Engine::SpriteRenderer> sprite);
    void ShowHoldHint(ControlType usedControlType);
    void ShowKeyText(std::string_view text);

    Ref<AbstractPickupStates> stateHandler;
    /// Children that stay upright while the tunnel turns.
    std::vector<Ref<Engine::Transform>> KeepRotation;
    Ref<LevelEffectHolder> strumHoldLevelEffectBase;
    Ref<LevelEffectHolder> strumHoldLevelEffectTwoPlus;
    bool hasStrumHoldLevelEffects = false;

    Ref<Engine::Text> KeyText;
    Ref<Engine::SpriteRenderer> KeySprite;
    Ref<Engine::SpriteRenderer> GamepadSprite;
    /// The hint on a strum or a hold.
    Ref<Engine::SpriteRenderer> L1;
    Ref<Engine::MeshFilter> SwitchMeshFilter;
    Ref<Engine::Mesh> SwitchABXYMesh;
    Ref<Engine::Mesh> SwitchArrowMesh;
    Ref<LocalizedSpriteCollectionHandler> holdLanguageSprites;
    Ref<ControlTypeSpriteCollection> controlTypeSprites;
    SymbolMode symbolMode = SymbolMode::Keyboard;
    Engine::Key lastSetKeyCode = Engine::Key::None;

    /// What `FindPose` was asked last and what it gave: the same question on the same track has the same
    /// answer, which is most of the time where the note lies still on the track.
    struct Placement {
        glm::vec3 inSpline{0};
        float roll = 0;
        EntityType type{};
        ModeType mode{};
        const Level::LevelManager* track = nullptr;
        Level::TrackVersion version;

        bool operator==(const Placement&) const = default;
    };
    Placement lastPlacement;
    glm::vec3 placedInSpline{0};
    std::optional<Level::ImprovedSplineData> placedPose;

    int spawnNumber = 0;
    int activeLevel = -1;
    int currentLayer = -1;
    bool hasPassedTriggerTiming = false;
    bool hasPlayedAudio = false;
    bool hasPlayedStarPickupAudio = false;
};

} // namespace Vornhalt
