#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"
#include "input/touch/TouchObject.h"

namespace Vornhalt::Tovrask {
class Player;
}

namespace Vornhalt {

class Pickup;

/// Turns the fingers on the screen into one player's taps, swipes, held notes and steering. The `Steering`
/// drives it. Every player's controller sees every finger.
class TouchController final : public Engine::Component {
public:
    /// A zone of the screen; also the lane of a tap, by the nearest sprite of the timing indicator.
    enum class ScreenLocation {
        middleThird,
        leftThird,
        rightThird,
        halfScreenLeft,
        halfScreenRight,
        firstQuarter,
        SecondQuarter,
        ThirdQuarter,
        FourthQuarter,
    };

    void Describe(Engine::Fields& fields) override;

    /// Reads this update's touches, and hands the steering the notes that they reach.
    void CheckInput(Tovrask::Player& player);
    /// Forgets the fingers that have been lifted, once the steering has seen them end.
    void UpdateEnd();
    /// Forgets all fingers.
    void Reset();

    /// Whether the finger that began the hold of this filler is still down.
    bool PollStrumHoldForPickup(const Pickup& pickup, ModeType modeType) const;
    /// In free flight the first finger's drag, -1 to 1 on each axis; otherwise the direction of a swipe.
    glm::vec2 PollDirectionGameplay(bool freeFly) const;

    /// Thirds in List sections, quarters in Bounce sections. A tie goes to the lane on the right.
    static ScreenLocation ScreenLocationFromPosition(const Tovrask::Player& player, glm::vec2 position,
                                                     ModeType modeType);
    /// Whether a tap there is meant for the note.
    static bool CorrectLane(const Pickup& pickup, ScreenLocation screenLocation);
    /// By the screen's width alone. Neighbouring zones overlap a little.
    static bool LocationInScreenPosition(glm::vec2 position, ScreenLocation screenLocation);

    /// Swipes change lanes only while the next note needs it.
    bool DisabledRoll() const { return disableRoll; }
    /// The lane that the ship must change to for the next note, or -1.
    int CorrectPickupLane() const { return nextPickupCorrectLane; }

private:
    static constexpr int noLane = -1;

    TouchObject& GetTouchObjectByID(int fingerID, glm::vec2 positionIfNew);
    TouchObject& Record(const Engine::Touch& touch);
    void EndLostTouches();
    bool IsSwipe(const TouchObject& finger) const;

    void GuideToNextLane(const Tovrask::Player& player);
    void Tap(Tovrask::Player& player, TouchObject& finger);
    void Swipe(Tovrask::Player& player);

    // In pixels from where a finger was put down.
    float SwipeThreshold = 70;
    float FreeFlyDeadZone = 5;
    /// Full deflection.
    float FreeFlyThreshold = 200;

    /// In the order in which they were first seen.
    std::vector<TouchObject> touchObjects;
    /// Collecting can spawn a pickup, so the live list is walked in this copy.
    std::vector<Ref<Pickup>> tempPickups;
    int nextPickupCorrectLane = noLane;
    bool disableRoll = false;
};

} // namespace Vornhalt
