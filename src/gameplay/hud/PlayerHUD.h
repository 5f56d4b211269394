#pragma once

#include "framework/Vocabulary.h"
#include "framework/validation/PVBehaviour.h"

#include <array>
#include <span>

namespace Engine {
class Animator;
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Vornhalt {

class HUDCounter;
class HUDPumpMeter;
class HUDTimingFeedback;
class HUDWrongLane;

namespace Tovrask {
class Player;
}

/// One player's head-up display, inside a canvas of that player's own. The score writes its labels, the
/// battle handler its place, and the game's states show, hide and fade it.
class PlayerHUD final : public PVBehaviour {
public:
    /// The look of a place.
    struct PositionInfo {
        Ref<Engine::Sprite> backgroundSprite;
        float textSize = 70;
        Color textColor = Color::white;

        void Describe(Engine::Fields& fields);
    };

    /// In English, and in every other language.
    static constexpr std::array<std::string_view, 4> placeString{"1ST", "2ND", "3RD", "4TH"};
    static constexpr std::array<std::string_view, 4> placeStringNotEnglish{"1", "2", "3", "4"};

    void Describe(Engine::Fields& fields) override;

    /// Once for each song. Throws `std::out_of_range` when there is no such player.
    void Setup(int playerIndex, const std::vector<Ref<Tovrask::Player>>& players);
    /// Makes the labels rebuild.
    void HackReset();
    /// Hides the place and lifts the fade.
    void ResetHud();
    /// Resets it and destroys its canvas. May be called more than once.
    void Dispose();

    void ShowHud(bool isResumingFromPause);
    void HideHud(bool hideDirectly);
    void OnEndAnimation();
    void OnGameEnded();
    /// Keeps it moving while the game's time stands still.
    void ManualUpdateAnimations();

    /// `place` counts from 0.
    void UpdateBattleModePlace(bool isInLead, int place, Tovrask::Player& player);
    /// Shows a judgement over a lane, as that camera sees the lane; nothing when there is no such lane.
    void DisplayMessage(std::string_view message, Ref<Engine::Camera> camera, int lane, bool isFail);

    // The HUD leaves the boost to the ship, whose decorations show it.
    void DisplayBoostReady(double /*now*/, Tovrask::Player& /*player*/) {}
    void HideBoostReady() {}
    void UpdateBoostAndBeat(double /*songTime*/, float /*secondsPerBeat*/,
                            std::span<const float> /*spectrum*/, float /*currentValue*/, bool /*isBoosting*/,
                            Tovrask::Player& /*player*/) {}

    void TogglePause() { shouldPauseGame = true; }

    /// Covers the whole screen until `RemoveFadeToBlack`. Times are scaled seconds.
    void FadeToBlack(float delay, float duration, float keepBlackForSeconds);
    void RemoveFadeToBlack();

    Color MultiplierColorBoosted = Color::black;
    Color MultiplierColor = Color::white;
    Ref<Engine::Text> ScoreHUDCounter;
    Ref<Engine::Text> StreakHUDCounter;
    Ref<Engine::Text> PercentHUDCounter;
    /// Shown during a boost.
    Ref<Engine::Image> MultiplierBG;
    Ref<HUDCounter> ChainMultiplierHUDCounter;
    /// Set by the pause button, and cleared by whoever pauses the game.
    bool shouldPauseGame = false;

private:
    static constexpr int noPlace = -1;

    void OnStart() override { Init(); }
    void OnDestroy() override { Dispose(); }

    void Init();
    void PreloadFonts() const;
    void ShowPlace(bool isShown);
    void CreateFadeOverlay();
    /// False once it has been black for long enough.
    bool Fade(float startTime, float duration, float keepBlackForSeconds);

    PositionInfo positionInfoLeader{.textSize = 90};
    PositionInfo positionInfoNotLeader;
    glm::vec2 splitScreenResolution{3680, 2070}; ///< For its canvas, to be smaller when several play.
    Ref<HUDPumpMeter> BoostMeter;
    Ref<Engine::Image> positionImage;
    Ref<Engine::Text> positionText;
    Ref<Engine::Button> PauseEventButton;
    Ref<HUDWrongLane> WrongLaneHandler;
    std::vector<Ref<HUDTimingFeedback>> timingFeedback; ///< By lane.

    Ref<Engine::Canvas> canvas;
    Ref<Engine::Animator> canvasAnimator;
    int cachedLastPosition = noPlace;
    Ref<Engine::CanvasGroup> FadeToBlackCanvasGroup;
    Predicate fadeRoutine;
};

} // namespace Vornhalt
