#pragma once

#include "engine/host/HostEvent.h"
#include "engine/host/PadEvents.h"
#include "engine/input/Key.h"
#include "gameplay/chart/EntityType.h"
#include "playtest/Notes.h"

#include <set>

namespace Vornhalt {
class Pickup;
}

namespace Vornhalt::Tovrask {
class Player;
}

namespace Playtest {

class Game;

/// How the pilot plays.
enum class Hands {
    /// Taps the marks, swipes for turns and lane changes, and drags to fly.
    Touch,
    /// Keys for the zones, the strums, the turns and the steering.
    Buttons,
    /// The buttons, trigger and pad of a pad of its own, in the places of those keys.
    Pad,
    /// Does nothing at all.
    Idle,
};

/// Plays one player's song as a person would: it looks at the notes on the track and where the ship is, and
/// answers with fingers or keys at the moment when each note reaches its mark. It never asks how it did.
class Pilot {
public:
    /// A key that the pilot pressed or let go, at the song time when it did.
    struct KeyChange {
        double songTime = 0;
        Engine::Key key = Engine::Key::None;
        bool isDown = false;
    };

    /// `pad` is the number of the pad that plays, for `Hands::Pad`.
    /// Each note answered at its moment.
    inline static const std::vector<double> onTime{0};

    /// The notes answered are answered as late as each of `lateSeconds` in turn.
    Pilot(Game& game, Vornhalt::Tovrask::Player& player, Hands hands, std::vector<double> lateSeconds,
          int pad = -1);

    /// Moves the hands for the next frame; once before each frame of the song.
    void Act();
    /// The same before a frame of that length, such as a stall, through which the player plays on.
    void Act(double frameSeconds);
    /// Lifts every finger and releases every key.
    void LetGo();
    /// Plays on with another pad, as after a pad has been plugged in again.
    void TakePad(int newPad) { pad = newPad; }
    /// From now on, notes each key that it presses and lets go.
    void LogKeysInto(std::vector<KeyChange>& log) { keyLog = &log; }

private:
    /// A finger on the screen or a key that is down, and the song time at which it comes up.
    struct Contact {
        std::int64_t finger = 0;
        Engine::Key key = Engine::Key::None;
        glm::vec2 at{0};
        double liftAt = 0;
    };

    double Now() const;
    /// The song time that the next frame will show.
    double Next() const;
    /// Seconds from now until that song time, or none when it has passed.
    double Delay(double at) const;

    void LiftWhatIsDue();
    void AnswerDueNotes();
    /// Answers the note at the song time `at`, for it to count at `target`.
    void Answer(const Vornhalt::Pickup& note, double at, double target);
    void ChangeLaneIfNeeded();
    /// Whether the next section of the chart is about to begin.
    bool IsSectionEnding() const;
    void Fly();
    void Land();

    // Touch.
    glm::vec2 Mark(int lane) const;
    void PutDown(glm::vec2 pixel, double at, double liftAt);
    /// A swipe that counts at the song time `at`.
    void Swipe(int direction, double at);
    // Buttons.
    void PressKey(Engine::Key key, double at, double liftAt);
    void HoldKey(Engine::Key key, bool isDown);
    /// Presses or releases the key, or the pad's button in its place, that many seconds from now.
    void SendKey(Engine::Key key, bool isDown, double delay = 0);
    /// Whether the two keys are one button of the hands.
    bool IsOneButton(Engine::Key key, Engine::Key other) const;
    static Engine::Key KeyFor(Vornhalt::EntityType type);
    static Engine::PadElement PadElementFor(Engine::Key key);

    Game& game;
    Vornhalt::Tovrask::Player& player;
    const Hands hands;
    const std::vector<double> lateSeconds;
    /// The length of the frame that the hands are moved for.
    double comingFrameSeconds = 0;
    int pad;

    std::vector<double> sectionStarts;
    std::set<Notes::Id> answered;
    std::vector<Contact> contacts;
    std::int64_t nextFinger = 1;
    /// The song time before which no lane change is tried again.
    double laneChangeWaitsUntil = 0;
    /// The finger that steers in free flight, and where it went down.
    std::optional<Contact> flyingFinger;
    std::set<Engine::Key> steeringKeys;
    std::vector<KeyChange>* keyLog = nullptr;
};

} // namespace Playtest
