#pragma once

#include "framework/validation/PVBehaviour.h"
#include "gameplay/chart/ModeResult.h"
#include "gameplay/chart/TimingSetting.h"

#include <unordered_map>

namespace Engine {
class Canvas;
class InputPlayer;
class Material;
class TrailRenderer;
} // namespace Engine

namespace Vornhalt {
class ActiveOnPlayerLevels;
class AutoPilot;
class BattleHandler;
class EntityDatabase;
class GameCamera;
class GameplayEffectsTrigger;
class GlobalTimingSettings;
class LevelSceneRoot;
class ModeFactory;
class ModeSelector;
class PickupEffectTrigger;
class PickupPool;
class PickupProbe;
class PlacePickupsOnPath;
class PlayerHUD;
class PlayerScore;
class PlayerSetting;
class PlayerStatistics;
class ScoreDefinition;
class ShipMount;
class ShipTimingIndicator;
class SplineGuideLineManager;
class Steering;
class TimedModes;
class TouchController;
class Walker;
struct ModeSet;
struct PlayerLevelDefinition;
} // namespace Vornhalt

namespace Vornhalt::Level {
class LevelManager;
}

namespace Vornhalt::Modules::AudioModules {
class AudioItem;
class AudioModule;
} // namespace Vornhalt::Modules::AudioModules

namespace Vornhalt::TimingWindow {
class MusicHandler;
}

namespace Vornhalt::Tovrask {

class GameSession;

/// The root of one player's ship during a song. It wires together all that belongs to that player, and is
/// the hub through which those pieces find each other.
///
/// `Setup` runs once; `SetupHUD` and `SetupGame` before every start, and `Reset` after every end.
class Player final : public PVBehaviour {
public:
    /// A colour property that `SetPickupColor` tints.
    struct MaterialAndName {
        std::string Name;
        Ref<Engine::Material> Material;
        /// Added to the saturation.
        float ChangeColor = 0;

        void Describe(Engine::Fields& fields);
    };

    void Describe(Engine::Fields& fields) override;

    void Setup(std::shared_ptr<PlayerSetting> setting, Ref<LevelSceneRoot> root,
               Ref<EntityDatabase> entityDatabase, std::shared_ptr<GameSession> session,
               std::shared_ptr<ModeFactory> factory, Ref<TimingWindow::MusicHandler> songClock,
               Ref<Modules::AudioModules::AudioModule> audio,
               std::shared_ptr<Level::LevelManager> levelManager);
    void SetupHUD(const std::vector<Ref<Player>>& players);
    void SetupGame();
    /// Back to the start of the track, with nothing on it.
    void Reset(bool keepScores);

    /// A section of the chart has begun.
    void ChangedMode(const ModeSet& modeSet, double modeEndTime);
    /// How the section that is being played has gone so far.
    ModeResult GetCurrentModeResult() const;
    /// Flashes the tunnel away, if the song ends in one.
    void SplineGeometryOutro();

    /// Scores the points times the tier's multiplier, doubled during a boost, and gives what was scored.
    int AddScoreAndModify(int points);
    /// The song time up to which notes are optional, were one missed now.
    double GetGracePeriodUntilTime() const;

    /// From 0 to 3.
    int Index() const;
    Vornhalt::PlayerScore& PlayerScore() const;
    Vornhalt::PlayerStatistics& PlayerStatistics() const;
    /// The windows of the player's difficulty.
    const TimingSetting& Timing() const;
    /// The player's keys and pads.
    Engine::InputPlayer& RemapPlayer() const;
    /// Playing alone, and not on the first journey: only then are achievements earned.
    bool EarnsAchievements() const;
    Ref<Vornhalt::SplineGuideLineManager> SplineGuideLineManager();

    /// The song's time. Callers take off the video latency where they need to.
    double PlaybackTimeWithInputLatency() const;
    double PickupTime() const { return PlaybackTimeWithInputLatency(); }
    /// The game clock, which counts from the start of play and is not the song's time.
    double Time() const;

    /// This player's own copy of the material.
    Ref<Engine::Material> GetSharedMaterial(Ref<Engine::Material> sourceMaterial);
    /// Keeps its "_TunnelRotation" at the roll of the lanes, in radians.
    void RegisterMaterialForRotation(Ref<Engine::Material> material);
    /// Tints each `pickupColorMaterial`, and shows the Bounce ship's trails.
    void SetPickupColor(Color color);
    void HideShowDoduvarBounceTrailRenderers(bool on);
    void EnableDolphins(bool on);

    // Found among its children.
    Ref<ShipMount> shipMount;
    Ref<ShipTimingIndicator> timingIndicator;
    Ref<TouchController> touchController;

    // Unset until `Setup`.
    std::shared_ptr<GameSession> gameSession;
    std::shared_ptr<PlayerSetting> playerSetting;
    std::shared_ptr<ModeFactory> modeFactory;
    std::shared_ptr<PickupPool> pickupPool;
    Ref<LevelSceneRoot> levelSceneRoot;
    Ref<TimingWindow::MusicHandler> musicHandler;
    Ref<Modules::AudioModules::AudioModule> audioModule;
    Ref<ScoreDefinition> scoreDefinition;
    Ref<Walker> walker;
    Ref<Steering> steering;
    Ref<AutoPilot> autoPilot;
    Ref<PickupProbe> pickupProbe;
    Ref<PlacePickupsOnPath> placePickups;
    Ref<TimedModes> timedModes;
    Ref<ModeSelector> modeSelector;
    Ref<BattleHandler> battleHandler;
    Ref<PickupEffectTrigger> pickupEffects;
    Ref<GameplayEffectsTrigger> gameplayEffectsTrigger;
    Ref<GameCamera> gameCamera;
    Ref<Engine::Canvas> canvas;
    Ref<PlayerHUD> playerHUD;
    int playerCount = 0;

    /// After this many strums caught, or holds completed, without a failure their hint has faded out.
    float L1Limit = 4;
    float L1Count = 0;
    float L1HoldCount = 0;

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void OnUpdate() override;
    void OnDestroy() override;

    void SetupWalker(std::shared_ptr<Level::LevelManager> levelManager);
    void SetupPickups();
    void SetupCamera();
    void SetupSky();
    void SetupSnow();
    void ListenToTiers();
    void SetupBattleHandler(const EntityDatabase& entityDatabase);
    void ResetWalker();
    void RecordFinishedSection(ModeType nextMode);

    void OnBoostStateChanged(bool active);
    void OnBoostValueChanged(float oldValue, float newValue);
    void OnPlayerLevelChange(int tierIndex, const PlayerLevelDefinition& tierData, bool hasIncremented);
    void OnLevelUpAnticipation();

    Ref<GlobalTimingSettings> TimingSettings;
    Ref<Modules::AudioModules::AudioItem> PumpAddSFX;
    Ref<Modules::AudioModules::AudioItem> PumpFailSFX;
    std::vector<MaterialAndName> pickupColorMaterial;

    Ref<Engine::SceneObject> dolphins;
    Ref<Vornhalt::SplineGuideLineManager> splineGuideLineManager;
    std::vector<Ref<ActiveOnPlayerLevels>> activeOnPlayerLevels;
    std::unordered_map<Ref<Engine::Material>, Ref<Engine::Material>> sharedMaterials;
    std::vector<Ref<Engine::Material>> rotationMaterials;
    std::vector<Ref<Engine::TrailRenderer>> DoduvarBounceTrailRenderers;
};

} // namespace Vornhalt::Tovrask
