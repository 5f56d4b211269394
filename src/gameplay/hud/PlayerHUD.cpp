/*
 * Runs one player's HUD: its visibility, the place badge, the timing messages of each lane and a
 * fade to black. Init finds the canvas on first need, and Setup, ShowHud and HideHud each call it,
 * so any of them may come first. Visibility goes through a flag on the canvas animator, while the
 * badge is redrawn only when the place differs from cachedLastPosition. The fade lives on a
 * separate overlay, driven by a routine until it is fully black and the hold time is over.
 */
#include "gameplay/hud/PlayerHUD.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/texture/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/time/DelayedAction.h"
#include "gameplay/hud/widgets/HUDCounter.h"
#include "gameplay/hud/widgets/HUDFollowPlayer.h"
#include "gameplay/hud/widgets/HUDPumpMeter.h"
#include "gameplay/hud/widgets/HUDTimingFeedback.h"
#include "gameplay/hud/widgets/HUDWrongLane.h"
#include "gameplay/player/Player.h"
#include "gameplay/ship/ShipTimingIndicator.h"
#include "ui/localization/Globalizer.h"

namespace Vornhalt {

/// Marks a part of the HUD that stands in the world.
class PlayerHudInWorld final : public PVBehaviour {};

ENGINE_REGISTER(PlayerHUD);
ENGINE_REGISTER(PlayerHudInWorld);

namespace {

constexpr Engine::AnimatorName showFlag = "Show";
constexpr Engine::AnimatorName hideDirectlyTrigger = "HideDirectly";
/// Over every HUD, and under the menus.
constexpr int fadeSortingOrder = 1;

} // namespace

void PlayerHUD::PositionInfo::Describe(Engine::Fields& fields) {
    fields("backgroundSprite", backgroundSprite);
    fields("textSize", textSize);
    fields("textColor", textColor);
}

void PlayerHUD::Describe(Engine::Fields& fields) {
    fields("MultiplierColorBoosted", MultiplierColorBoosted);
    fields("MultiplierColor", MultiplierColor);
    fields("positionInfoLeader", positionInfoLeader);
    fields("positionInfoNotLeader", positionInfoNotLeader);
    fields("splitScreenResolution", splitScreenResolution);
    fields("BoostMeter", BoostMeter);
    fields("positionImage", positionImage);
    fields("positionText", positionText);
    fields("ScoreHUDCounter", ScoreHUDCounter);
    fields("StreakHUDCounter", StreakHUDCounter);
    fields("PercentHUDCounter", PercentHUDCounter);
    fields("MultiplierBG", MultiplierBG);
    fields("ChainMultiplierHUDCounter", ChainMultiplierHUDCounter);
    fields("PauseEventButton", PauseEventButton);
    fields("WrongLaneHandler", WrongLaneHandler);
    fields("timingFeedback", timingFeedback);
    fields.AddMethod("TogglePause", this, &PlayerHUD::TogglePause);
}

// Safe to repeat: once the canvas is known, later calls return at once. The HUD therefore gets its
// hide trigger and its glyphs a single time.
void PlayerHUD::Init() {
    if (canvas)
        return;
    canvas = Owner().GetComponentInParent<Engine::Canvas>();
    canvasAnimator = canvas->Owner().GetComponent<Engine::Animator>();
    canvasAnimator->SetTrigger(hideDirectlyTrigger);
    PreloadFonts();
}

// Inactive texts are included, so that their glyphs are ready before they are first shown.
void PlayerHUD::PreloadFonts() const {
    for (const Ref<Engine::Text>& text :
         Owner().GetComponentsInChildren<Engine::Text>(Engine::Inactive::Include))
        text->PrepareGlyphs(hudGlyphs);
}

void PlayerHUD::Setup(int playerIndex, const std::vector<Ref<Tovrask::Player>>& players) {
    Tovrask::Player& player = *players.at(playerIndex);
    Init();
    // Only a song with several players changes the reference resolution; a single player keeps the
    // one set on the canvas.
    if (players.size() > 1)
        canvas->Owner().GetComponent<Engine::CanvasScaler>()->referenceResolution = splitScreenResolution;
    // Forgets the place of an earlier song, so that the first update draws the badge even if the
    // number is the same.
    cachedLastPosition = noPlace;
    HideHud(true);
    WrongLaneHandler->Setup(player);
    // Stops at the smaller of the two counts, so neither the widgets nor the lane marks are
    // indexed past their end.
    for (int lane = 0; lane < std::min<int>(std::ssize(timingFeedback), ShipTimingIndicator::laneCount);
         ++lane)
        timingFeedback[lane]->followPlayer->SetTransformToTrack(
            player.timingIndicator->LaneMark(lane)->Transform());
}

// Leaves all three labels enabled, even one that was disabled before.
void PlayerHUD::HackReset() {
    for (const Ref<Engine::Text>& label : {ScoreHUDCounter, StreakHUDCounter, PercentHUDCounter}) {
        label->SetEnabled(false);
        label->SetEnabled(true);
    }
}

void PlayerHUD::ResetHud() {
    ShowPlace(false);
    RemoveFadeToBlack();
}

// The fade overlay is a root object of its own, so destroying the canvas would not remove it;
// ResetHud does that first. The canvas is null if Init never ran.
void PlayerHUD::Dispose() {
    ResetHud();
    if (canvas)
        Engine::Destroy(canvas->Owner());
}

void PlayerHUD::ShowHud(bool isResumingFromPause) {
    Init();
    // Undoes a direct hide, which switches the canvas off altogether and not just through the
    // animator.
    canvas->SetEnabled(true);
    canvasAnimator->SetBool(showFlag, true);
    // HideHud hides the badge but keeps the cached place. Without this, an unchanged place would
    // be taken as already drawn and the badge would stay hidden after a pause.
    if (isResumingFromPause)
        cachedLastPosition = noPlace;
}

void PlayerHUD::HideHud(bool hideDirectly) {
    Init();
    // Otherwise the canvas stays enabled, so that the animator can still show the HUD going away.
    if (hideDirectly)
        canvas->SetEnabled(false);
    canvasAnimator->SetBool(showFlag, false);
    for (const Ref<HUDTimingFeedback>& widget : timingFeedback)
        if (widget->IsVisible())
            widget->ForceHide();
    ShowPlace(false);
}

void PlayerHUD::OnEndAnimation() {
    if (canvasAnimator)
        canvasAnimator->SetBool(showFlag, false);
}

void PlayerHUD::OnGameEnded() {
    ShowPlace(false);
    // Makes the first place of the next game count as new.
    cachedLastPosition = noPlace;
}

void PlayerHUD::ManualUpdateAnimations() {
    // Advances by unscaled time, so the HUD still animates while game time is slowed or stopped.
    if (canvasAnimator)
        canvasAnimator->Update(Engine::Time::UnscaledDelta());
}

// Places count from 0, which is the leader. The look follows from the place alone: 0 takes
// positionInfoLeader, 1 and above take positionInfoNotLeader.
void PlayerHUD::UpdateBattleModePlace(bool /*isInLead*/, int place, Tovrask::Player& /*player*/) {
    if (place == cachedLastPosition)
        return;
    const bool isEnglish = Globalizer::SelectedLanguage() == Globalizer::Language::English;
    positionText->SetString((isEnglish ? placeString : placeStringNotEnglish).at(place));
    // Remembered only after the lookup: at() throws for a place outside the table, and such a
    // place must not count as drawn.
    cachedLastPosition = place;

    const PositionInfo& look = place == 0 ? positionInfoLeader : positionInfoNotLeader;
    positionImage->sprite = look.backgroundSprite;
    positionText->color = look.textColor;
    ShowPlace(true);
}

// Either part may be absent, in which case the other is still switched.
void PlayerHUD::ShowPlace(bool isShown) {
    if (positionImage)
        positionImage->SetEnabled(isShown);
    if (positionText)
        positionText->SetEnabled(isShown);
}

// Each lane has one widget that is used again for every message. A lane without a widget is
// ignored.
void PlayerHUD::DisplayMessage(std::string_view message, Ref<Engine::Camera> camera, int lane, bool isFail) {
    if (lane < 0 || lane >= std::ssize(timingFeedback))
        return;
    HUDTimingFeedback& widget = *timingFeedback[lane];
    // Rotation and scale are reset, so each message starts from the same pose however the last one
    // left the widget.
    widget.Transform().SetLocalRotation(Engine::noRotation);
    widget.Transform().SetLocalScale(glm::vec3(1));
    widget.SetFeedbackText(message, isFail);
    widget.SetVisible(true);
    widget.followPlayer->SetCamera(camera);
    widget.followPlayer->SetEnabled(true);
    // When the message is over, the callback stops the tracking and hides the widget, leaving it
    // ready for the next one.
    widget.Show({&widget, [&widget] {
                     widget.followPlayer->SetEnabled(false);
                     widget.SetVisible(false);
                 }});
}

// An overlay from an earlier fade is used again, starting out clear. The delay moves the start
// time into the future, so the duration counts from the end of the delay.
void PlayerHUD::FadeToBlack(float delay, float duration, float keepBlackForSeconds) {
    if (!FadeToBlackCanvasGroup)
        CreateFadeOverlay();
    FadeToBlackCanvasGroup->Transform().Root().Owner().SetActive(true);
    FadeToBlackCanvasGroup->alpha = 0;

    const float startTime = Engine::Time::Now() + delay;
    NoRoutine& runner = DelayedAction::NoCorutine();
    // Ends a fade that is still running, since two routines would both write the same alpha.
    runner.Stop(fadeRoutine);
    fadeRoutine = runner.Add({this, [=, this] { return Fade(startTime, duration, keepBlackForSeconds); }});
}

void PlayerHUD::CreateFadeOverlay() {
    const Ref<Engine::SceneObject> overlay = Engine::SceneObject::Create("FadeToBlack");
    overlay->AddComponent<Engine::Canvas>()->sortingOrder = fadeSortingOrder;

    const Ref<Engine::SceneObject> image = Engine::SceneObject::Create("Image", overlay->Transform());
    image->AddComponent<Engine::Image>()->color = Color::black;
    // Serves as the handle to the whole overlay: it sits on the child image, and the root above it
    // is what gets switched on or destroyed.
    FadeToBlackCanvasGroup = image->AddComponent<Engine::CanvasGroup>();
    // Lets input through to whatever lies beneath, even when the screen is black.
    FadeToBlackCanvasGroup->blocksRaycasts = false;
    FadeToBlackCanvasGroup->SetInteractable(false);
}

bool PlayerHUD::Fade(float startTime, float duration, float keepBlackForSeconds) {
    // The overlay may have been removed in the meantime; the routine then ends by itself.
    if (!FadeToBlackCanvasGroup)
        return false;
    const float elapsed = Engine::Time::Now() - startTime;
    // Testing for the end first means that a duration of 0 gives black at once, without
    // interpolating over an empty range.
    FadeToBlackCanvasGroup->alpha = elapsed >= duration ? 1 : Engine::InverseLerp(0, duration, elapsed);
    return elapsed < duration + keepBlackForSeconds;
}

// Clears the handle before destroying the overlay, so a second call does nothing and the next
// FadeToBlack builds a new one.
void PlayerHUD::RemoveFadeToBlack() {
    if (const Ref<Engine::CanvasGroup> group = std::exchange(FadeToBlackCanvasGroup, nullptr))
        Engine::Destroy(group->Transform().Root().Owner());
}

} // namespace Vornhalt
