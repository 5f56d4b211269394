#pragma once

#include "engine/input/Key.h"
#include "flow/session/GameSession.h"
#include "gameplay/pickups/Pickup.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/Steering.h"
#include "gameplay/scoring/PlayerScore.h"
#include "support/TrackTest.h"

namespace Vornhalt {
class EntityDatabase;
}

namespace Testing {

/// A track test with players on it, who play a chart that the test writes to a song of two beats a second.
class PlayerTest : public TrackTest {
public:
    struct Chart {
        /// Kinds, each but the first with its start: "List, Bounce 4".
        std::string sections = "List";
        /// `<Note>` elements, in order of time.
        std::string notes;
        /// The song time at which play begins.
        double startsAt = 0;
        /// A level of the game, whose world, chunks and looks to play in, in place of a bare scene on the
        /// first world's chunks.
        std::string levelId;
    };

    PlayerTest();

    /// A note of a List section, on the tunnel's face `lane`.
    static std::string ListNote(double time, int subLane = 1, int lane = 0);
    static std::string BounceNote(double time, int lane);
    /// In the middle of the first face, or in the road's first lane.
    static std::string Hold(double time, double seconds);
    static std::string Note(double time, Vornhalt::EntityType type);

    /// Joins that many players, sets them up as a game does and starts the song.
    void Start(const Chart& chart, int playerCount = 1);
    /// Resets the players and starts the same chart again.
    void Replay();
    /// New player objects in the same scene, for those who have joined.
    void CreatePlayers();
    /// Runs to the update that is nearest to that song time, so that what is sent next arrives in it.
    void RunUpTo(double songTime);

    /// Where the first player sees the mark of a lane.
    glm::vec2 Mark(int lane) const;
    // Each of these takes one update.
    void FingerDown(glm::vec2 position, int finger = 0);
    void FingerTo(glm::vec2 position, int finger = 0);
    void FingerUp(int finger = 0);

    /// The first player's live pickup of that time; throws when there is none.
    Vornhalt::Pickup& NoteAt(double time) const;
    Vornhalt::PlayerScore& Score() const { return player->PlayerScore(); }
    Vornhalt::Steering& Steering() const { return *player->steering; }

    std::shared_ptr<Vornhalt::Tovrask::GameSession> session = Vornhalt::Tovrask::GameSession::Create();
    Engine::Ref<Vornhalt::LevelSceneRoot> root;
    Engine::Ref<Vornhalt::MusicHandler> clock;
    std::vector<Engine::Ref<Vornhalt::Tovrask::Player>> players;
    /// The first of them.
    Engine::Ref<Vornhalt::Tovrask::Player> player;

private:
    void WriteChart(const Chart& chart);
    void LoadSong();
    void StartSong();

    Engine::Ref<Vornhalt::EntityDatabase> database;
    Engine::Ref<Vornhalt::AudioModule> audio;
    Engine::Ref<Vornhalt::MusicSyncModule> sync;
    std::map<int, glm::vec2> fingers;
};

} // namespace Testing
