#include "playtest/Pilot.h"

#include "audio/song/MusicHandler.h"
#include "engine/render/camera/Camera.h"
#include "flow/session/GameSession.h"
#include "flow/session/GlobalSettings.h"
#include "flow/session/LevelDefinition.h"
#include "gameplay/chart/ModeInTime.h"
#include "gameplay/chart/ModesInTimeContainer.h"
#include "gameplay/chart/TimingSetting.h"
#include "gameplay/pickups/Pickup.h"
#include "gameplay/pickups/PlacePickupsOnPath.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/Steering.h"
#include "gameplay/ship/ShipTimingIndicator.h"
#include "gameplay/spawning/TimedModes.h"
#include "playtest/Game.h"
#include "playtest/Notes.h"
#include "world/camera/GameCamera.h"
#include "world/walker/Walker.h"

namespace Playtest {
namespace {

using namespace Vornhalt;
using Engine::Key;
using Finger = Engine::FingerEvent;

/// A finger that taps stays down this long.
constexpr double tapSeconds = 0.05;
/// How far a swipe drags, in pixels; the game takes one from 70.
constexpr float swipePixels = 120;
/// A drag this long, in pixels, steers at full deflection in free flight.
constexpr float fullDeflectionPixels = 200;
/// Deflection for each unit between the ship and where it must be.
constexpr float flyingGain = 1.2f;
/// Keys steer in free flight only while the ship is further off than this, in units.
constexpr float keySteeringDeadBand = 0.4f;
/// No lane change is begun while a note is this near, for its tap would spoil the note.
constexpr double laneChangeClearance = TimingSetting::FailWindow + 0.05;
/// Roughly when a turn of the lanes is over, in degrees.
constexpr float turnedDegrees = 5;

} // namespace

Pilot::Pilot(Game& game, Tovrask::Player& player, Hands hands, std::vector<double> lateSeconds, int pad)
    : game(game), player(player), hands(hands), lateSeconds(std::move(lateSeconds)), pad(pad) {
    for (const auto& section : player.gameSession->levelDefinition->Modes->ModesInTime)
        sectionStarts.push_back(section->StartAtTime());
    std::ranges::sort(sectionStarts);
}

// The game goes into a section a little before it starts, so a section that has been gone into is not the
// next one, though its start is still to come.
bool Pilot::IsSectionEnding() const {
    constexpr double letGoSeconds = 0.25;
    const double goneInto = Now() + TimedModes::CHANGE_MODE_AHEAD_TIME;
    const auto next = std::ranges::upper_bound(sectionStarts, goneInto);
    return next != sectionStarts.end() && *next - goneInto < letGoSeconds;
}

double Pilot::Now() const {
    return player.musicHandler->PlaybackTime();
}

double Pilot::Next() const {
    return Now() + comingFrameSeconds;
}

double Pilot::Delay(double at) const {
    return std::max(0.0, at - Now());
}

void Pilot::Act() {
    Act(game.FrameSeconds());
}

void Pilot::Act(double frameSeconds) {
    comingFrameSeconds = frameSeconds;
    if (hands == Hands::Idle)
        return;
    LiftWhatIsDue();
    if (player.steering->modeType == ModeType::Freefly)
        return Fly();
    Land();
    AnswerDueNotes();
    ChangeLaneIfNeeded();
}

void Pilot::LetGo() {
    for (const Contact& contact : contacts)
        if (contact.key != Key::None)
            SendKey(contact.key, false);
        else
            game.Send(Finger{contact.finger, Finger::Kind::Up, contact.at});
    contacts.clear();
    Land();
}

void Pilot::LiftWhatIsDue() {
    const double next = Next();
    std::erase_if(contacts, [&](const Contact& contact) {
        if (contact.liftAt > next)
            return false;
        if (contact.key != Key::None)
            SendKey(contact.key, false, Delay(contact.liftAt));
        else
            game.Send(Finger{contact.finger, Finger::Kind::Up, contact.at}, Delay(contact.liftAt));
        return true;
    });
}

// Each note is answered at the moment when it reaches its mark, never before. The game meets each touch and
// key in an update of its own moment, so an answer counts exactly as late as it was given, at any frame rate.
void Pilot::AnswerDueNotes() {
    const double next = Next();
    const double update = game.UpdateSeconds();
    for (const Ref<Pickup>& note : player.placePickups->GetActivePickups()) {
        if (!Notes::IsPlayable(*note) || note->pos.modeType == ModeType::Freefly ||
            answered.contains(Notes::IdOf(*note)))
            continue;
        const double target = note->Time() + lateSeconds[answered.size() % lateSeconds.size()];
        // A swipe takes two updates, and only the second reaches the turn.
        const double lead = hands == Hands::Touch && Pickup::IsTurnType(note->entityType) ? update : 0;
        if (target - lead <= next && next <= target + TimingSetting::FailWindow) {
            answered.insert(Notes::IdOf(*note));
            Answer(*note, std::max(target, Now() + lead), target);
        }
    }
}

void Pilot::Answer(const Pickup& note, double at, double target) {
    const double liftAt =
        note.pos.length > 0 ? target + note.pos.length + game.FrameSeconds() : target + tapSeconds;
    if (hands != Hands::Touch)
        return PressKey(KeyFor(note.entityType), at, liftAt);
    if (Pickup::IsTurnType(note.entityType))
        return Swipe(note.entityType == EntityType::PickupTurnLeft ? -1 : 1, at);
    const int lane = note.pos.modeType == ModeType::List ? static_cast<int>(note.pos.Sublane) : note.pos.lane;
    PutDown(Mark(lane), at, liftAt);
}

// The ship must be on the note's face of the tunnel before it comes; a turn takes it there by itself.
void Pilot::ChangeLaneIfNeeded() {
    const double now = Now();
    const Walker& walker = *player.walker;
    if (player.steering->modeType != ModeType::List || now < laneChangeWaitsUntil ||
        std::abs(std::remainder(walker.targetRotation - walker.rotation, 360.f)) > turnedDegrees)
        return;
    // A swipe in any direction takes a turn, so none is made while the swipe for a turn is still to come.
    const auto isTurnAwaited = [&](const Ref<Pickup>& note) {
        return Pickup::IsTurnType(note->entityType) && answered.contains(Notes::IdOf(*note)) &&
               !note->isPickedUp;
    };
    if (std::ranges::any_of(player.placePickups->GetActivePickups(), isTurnAwaited))
        return;

    const Pickup* coming = nullptr;
    for (const Ref<Pickup>& note : player.placePickups->GetActivePickups())
        if (Notes::IsPlayable(*note) && note->pos.modeType == ModeType::List &&
            !answered.contains(Notes::IdOf(*note)) && (!coming || note->Time() < coming->Time()))
            coming = note.Get();
    if (!coming || Pickup::IsTurnType(coming->entityType) || coming->Time() - now < laneChangeClearance)
        return;
    int lanes = coming->pos.lane - walker.rotationLane;
    if (lanes == 0)
        return;
    // The faces form a ring, so two steps one way are one step the other.
    if (std::abs(lanes) >= 2)
        lanes += lanes < 0 ? Walker::laneCount : -Walker::laneCount;
    const int direction = lanes < 0 ? -1 : 1;
    if (hands != Hands::Touch)
        PressKey(direction < 0 ? Key::LeftArrow : Key::RightArrow, now, Next() + tapSeconds);
    else
        Swipe(direction, now + game.UpdateSeconds());
    laneChangeWaitsUntil = now + 4 * game.FrameSeconds();
}

// Free flight is steered towards the next air note, by a drag of one finger or by the arrow keys.
void Pilot::Fly() {
    // A stick or a drag that is still held when the tunnel comes back would turn the ship.
    if (IsSectionEnding())
        return Land();
    const Steering& steering = *player.steering;
    glm::vec2 target{0};
    const Pickup* coming = nullptr;
    for (const Ref<Pickup>& note : player.placePickups->GetActivePickups())
        if (note->entityType == EntityType::PickupAir && !note->isPickedUp &&
            note->Time() >= Now() - TimingSetting::FailWindow && (!coming || note->Time() < coming->Time()))
            coming = note.Get();
    if (coming)
        target = steering.FlightTarget(*coming);
    const glm::vec2 off = target - steering.ShipTargetLocalPosition();
    const bool isInverted = Tovrask::GlobalSettings::Live().GetIsControlsInverted();

    if (hands != Hands::Touch) {
        HoldKey(Key::RightArrow, off.x > keySteeringDeadBand);
        HoldKey(Key::LeftArrow, off.x < -keySteeringDeadBand);
        const bool up = isInverted ? off.y < -keySteeringDeadBand : off.y > keySteeringDeadBand;
        const bool down = isInverted ? off.y > keySteeringDeadBand : off.y < -keySteeringDeadBand;
        HoldKey(Key::UpArrow, up);
        HoldKey(Key::DownArrow, down);
        return;
    }
    // The game steers by the drag's direction, and by its length up to full deflection.
    glm::vec2 stick = off * flyingGain;
    if (glm::length(stick) > 1)
        stick = glm::normalize(stick);
    if (isInverted)
        stick.y = -stick.y;
    if (!flyingFinger) {
        flyingFinger = Contact{.finger = nextFinger++, .at = glm::vec2(game.Settings().size) / 2.f};
        game.Send(Finger{flyingFinger->finger, Finger::Kind::Down, flyingFinger->at});
        return;
    }
    game.Send(
        Finger{flyingFinger->finger, Finger::Kind::Move, flyingFinger->at + stick * fullDeflectionPixels});
}

void Pilot::Land() {
    if (flyingFinger)
        game.Send(Finger{flyingFinger->finger, Finger::Kind::Up, flyingFinger->at});
    flyingFinger.reset();
    for (const Key key : std::set(steeringKeys))
        HoldKey(key, false);
}

glm::vec2 Pilot::Mark(int lane) const {
    return player.gameCamera->Camera()->WorldToScreenPoint(player.timingIndicator->LanePosition(lane));
}

void Pilot::PutDown(glm::vec2 pixel, double at, double liftAt) {
    const Contact contact{.finger = nextFinger++, .at = pixel, .liftAt = liftAt};
    game.Send(Finger{contact.finger, Finger::Kind::Down, pixel}, Delay(at));
    contacts.push_back(contact);
}

// Down one update before the moment and dragged at it, which is when the swipe counts.
void Pilot::Swipe(int direction, double at) {
    const glm::vec2 from = glm::vec2(game.Settings().size) * glm::vec2(0.5f, 0.8f);
    const glm::vec2 to = from + glm::vec2(direction * swipePixels, 0);
    const std::int64_t finger = nextFinger++;
    game.Send(Finger{finger, Finger::Kind::Down, from}, Delay(at - game.UpdateSeconds()));
    game.Send(Finger{finger, Finger::Kind::Move, to}, Delay(at));
    contacts.push_back({.finger = finger, .at = to, .liftAt = at + tapSeconds});
}

void Pilot::PressKey(Key key, double at, double liftAt) {
    const auto down = std::ranges::find_if(contacts, [&](const Contact& contact) {
        return contact.key != Key::None && IsOneButton(contact.key, key);
    });
    // One press takes a whole chord.
    if (down != contacts.end()) {
        down->liftAt = std::max(down->liftAt, liftAt);
        return;
    }
    SendKey(key, true, Delay(at));
    contacts.push_back({.key = key, .liftAt = liftAt});
}

void Pilot::HoldKey(Key key, bool isDown) {
    if (isDown == steeringKeys.contains(key))
        return;
    SendKey(key, isDown);
    if (isDown)
        steeringKeys.insert(key);
    else
        steeringKeys.erase(key);
}

void Pilot::SendKey(Key key, bool isDown, double delay) {
    if (keyLog)
        keyLog->push_back({Now() + delay, key, isDown});
    if (hands != Hands::Pad)
        return game.Send(Engine::KeyEvent{static_cast<int>(key), isDown}, delay);
    game.Send(Engine::PadEvent{pad, PadElementFor(key), isDown ? 1.f : 0.f}, delay);
}

bool Pilot::IsOneButton(Key key, Key other) const {
    return hands == Hands::Pad ? PadElementFor(key) == PadElementFor(other) : key == other;
}

Key Pilot::KeyFor(EntityType type) {
    switch (type) {
    case EntityType::FieldLeft:
        return Key::A;
    case EntityType::FieldMiddle:
        return Key::S;
    case EntityType::FieldRight:
        return Key::D;
    case EntityType::FieldFarRight:
        return Key::F;
    case EntityType::PickupLeft:
        return Key::J;
    case EntityType::PickupRight:
        return Key::L;
    case EntityType::PickupDown:
        return Key::K;
    case EntityType::PickupUp:
        return Key::I;
    case EntityType::PickupTurnLeft:
        return Key::LeftArrow;
    case EntityType::PickupTurnRight:
        return Key::RightArrow;
    default:
        return Key::Space;
    }
}

// Where the README's table puts them: the zones and the lanes on the four face buttons, a long note on a
// trigger, and turns, lane changes and flight on the pad's cross.
Engine::PadElement Pilot::PadElementFor(Key key) {
    using Engine::PadElement;
    switch (key) {
    case Key::A:
    case Key::J:
        return PadElement::West;
    case Key::S:
    case Key::K:
        return PadElement::South;
    case Key::D:
    case Key::L:
        return PadElement::East;
    case Key::F:
    case Key::I:
        return PadElement::North;
    case Key::LeftArrow:
        return PadElement::DpadLeft;
    case Key::RightArrow:
        return PadElement::DpadRight;
    case Key::UpArrow:
        return PadElement::DpadUp;
    case Key::DownArrow:
        return PadElement::DpadDown;
    default:
        return PadElement::RightTrigger;
    }
}

} // namespace Playtest
