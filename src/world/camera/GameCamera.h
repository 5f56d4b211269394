#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Rotation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "framework/Vocabulary.h"
#include "framework/tween/Tween.h"
#include "gameplay/chart/ModeType.h"

#include <optional>
#include <span>

namespace Engine {
class Animator;
class Bloom;
class Camera;
class DepthOfField;
class RectTransform;
class SphereCollider;
} // namespace Engine

namespace Vornhalt::Modules::AudioModules {
class AudioItem;
}

namespace Vornhalt::Tovrask {
class Player;
}

namespace Vornhalt {

class AuxiliaryRendering;
class CameraController;
class LevelUpItemWalker;
class ShipPickupStreakSettings;
class TovraskFog;
class Walker;
struct PlayerLevelDefinition;

/// One player's camera, on the camera mount of their walker: its field of view and shake, its share of the
/// screen, the shots that open and close a song, and what it shows of the streak tier.
class GameCamera final : public Engine::Component {
public:
    /// Seconds of the blend from the fly-in to this camera.
    static constexpr float lerpStartCamDuration = 2;

    void Describe(Engine::Fields& fields) override;

    /// The one on its object.
    Ref<Engine::Camera> Camera();
    Ref<Vornhalt::CameraController> CameraController();
    /// The clone that films the end of a song.
    Ref<Engine::Camera> EndCamera() const { return endCamera; }

    /// Finds its walker, its player and the components beside it.
    void Rewire();
    void Setup(bool renderSceneInSky);
    /// For a new game: no offsets to the field of view, no fly-in, and filming.
    void Reset();
    /// Destroys the item that runs ahead at the start.
    void Cleanup();

    /// Takes the ground's offset to the field of view, and its shake, there on the game clock.
    void AnimateGroundValues(float fov, float duration, float baseShake);
    /// Replaces the shake that is running. It fades over the second half of its seconds.
    void PlayCameraShake(float duration, float speed, float magnitude);

    /// Gives the camera the player's part of the screen, and hides the other players' layers from it.
    void SetSplitScreenCamera(int count, int playerIndex) {
        SetSplitScreenCamera(count, playerIndex, *Camera());
    }
    void SetSplitScreenCamera(int count, int playerIndex, Engine::Camera& cam);
    static void SetupSplitScreenRects(int count, int playerIndex, Engine::Camera& cam);
    static void SetupSplitScreenRects(int count, int playerIndex, Engine::RectTransform& rect);
    /// The player's cell in a screen of two by two: x to the right, y up.
    static glm::vec3 GetPos(int playerIndex);
    /// From one player's cell to another's.
    glm::vec3 GetDirection(int playerA, int playerB);

    void ShowPlayer(int playerId) { ShowPlayer(playerId, *Camera()); }
    static void ShowPlayer(int playerId, Engine::Camera& cam);
    static void HidePlayer(int playerId, Engine::Camera& cam);
    static void ShowEntities(int playerId, Engine::Camera& cam);
    static void HideEntities(int playerId, Engine::Camera& cam);
    static Engine::LayerMask AddLayerMask(Engine::LayerMask mask, std::span<const int> layers);
    static Engine::LayerMask RemoveLayerMask(Engine::LayerMask mask, std::span<const int> layers);
    /// Hands its culling mask on to the cameras of the fly-in and of the end.
    void CullLayersWasSet();
    /// Lets the camera set off `LayerOcclusionTrigger`s.
    static Ref<Engine::SphereCollider> AddOccludeCameraTagAndTigger(Engine::Camera& cam);

    /// Films with the template's camera until its animator is "Ready", then blends to this one and shows the
    /// HUD. The index chooses among the animator's shots.
    void AddStartAnimation(Ref<Engine::Animator> animationTemplate, Tovrask::Player& forPlayer, int count,
                           int startAnimationIndex);
    bool IsStartLerpCompleted() const;
    void RemoveStartAnimation();
    /// Sends the start item off ahead of the ship, except on the first journey.
    void StartStartWalker();

    /// Films with a clone that slows down and rises while the ship flies on.
    void AddEndAnimation();
    void RemoveEndAnimation();

    void OnStreakTierChange(int tierIndex, const PlayerLevelDefinition& tierData, bool hasIncremented);
    void ChangedMode(ModeType modeType);
    void OnLevelUpAnticipation();
    void OnLevelUpAnticipationEnded();
    /// Nothing without a bloom, or for a level that is no tier.
    static void SetBloomSettingsForLevel(Ref<Engine::Bloom> settings, int level);
    void UpdateLensEffect();

    /// Makes the picture of this camera's sky.
    Ref<AuxiliaryRendering> ClearCamera;
    /// Degrees that the boost adds to the field of view. They die away by themselves.
    float adjustedFOV = 0;
    /// Degrees that the streak tier adds.
    float groundAdjustedFOV = 0;

private:
    void OnCreate() override { Rewire(); }
    void OnUpdate() override;

    void SetFilming(bool isFilming);
    void UpdateFieldOfView();
    void UpdateShake();
    Routine Shake(float duration, float speed, float magnitude);

    static void CloneCameraSettings(Engine::Camera& clone, Engine::Camera& org);
    void UpdateStartAnimation();
    void RecordStartCamera();
    void BeginStartBlend();
    void BlendFromStartCamera();
    void ShowPlayerInterface();

    void CreateEndCamera();
    void CreateEndWalker();
    void UpdateEndAnimation();

    void PlayTierSound(Ref<Modules::AudioModules::AudioItem> sound) const;
    void LightSceneForTier(bool isInFreeFly) const;

    Ref<Modules::AudioModules::AudioItem> SfxLevelUp;
    Ref<Modules::AudioModules::AudioItem> SfxLevelDown;
    Ref<LevelUpItemWalker> StartItemWalkerTemplate;
    /// How fast the end camera rises, by the seconds since the end.
    Engine::Curve EndCameraYChange;
    float shakeSpeed = 10;

    Ref<Engine::Camera> camera;
    Ref<Vornhalt::CameraController> cameraController;
    Ref<ShipPickupStreakSettings> streakSettings;
    Ref<Walker> playerWalker;
    Ref<Tovrask::Player> player;
    Ref<TovraskFog> fog;
    Ref<Engine::Bloom> bloom;
    int playerCount = 0;
    int currentTierIndex = 0;

    std::optional<Tween> groundFovTween;
    std::optional<Tween> groundShakeTween;
    float groundShake = 0;
    Engine::RoutineHandle currentShakeRoutine;
    glm::vec2 addedShake{0}; ///< Of the routine, without the ground's.

    Ref<Engine::Animator> startAnimation;
    Ref<Engine::Camera> animCamera;
    Ref<Engine::DepthOfField> animDof;
    Ref<LevelUpItemWalker> startItemWalker;
    bool isInStartAnimation = false;
    /// On the game clock; none while there is no blend.
    std::optional<double> lerpStartTime;
    // The fly-in's camera in the last update of its shot.
    glm::vec3 animStartPos{0};
    glm::vec3 animVel{0};
    glm::quat animStartRot = Engine::noRotation;
    float animCameraFarClipPlane = 0;
    float dofNearRadius = 0;
    float dofFarRadius = 0;

    Ref<Engine::Camera> endCamera;
    Ref<Walker> endWalker;
    float endedAt = 0;
};

} // namespace Vornhalt
