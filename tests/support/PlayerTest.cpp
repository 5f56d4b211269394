/*
 * Turns a chart given as text into a running song with players on a track, and sends finger input
 * to it. Start writes the chart into the level, loads the song, builds the scene and the clock,
 * and hands over to CreatePlayers, which wires up the players and ends in StartSong. Replay resets
 * the same players and goes through StartSong again. The steps share the session, level, clock and
 * player list, so their order matters.
 */
#include "support/PlayerTest.h"

#include "engine/content/ContentReader.h"
#include "engine/content/Element.h"
#include "engine/core/Strings.h"
#include "engine/input/Controllers.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Scenes.h"
#include "gameplay/chart/ModesInTimeContainer.h"
#include "gameplay/pickups/EntityDatabase.h"
#include "gameplay/pickups/PlacePickupsOnPath.h"
#include "gameplay/scoring/BattleHandler.h"
#include "gameplay/ship/ShipTimingIndicator.h"
#include "gameplay/spawning/ModeFactory.h"
#include "gameplay/spawning/ModeSelector.h"
#include "gameplay/spawning/SpawnMode.h"
#include "gameplay/spawning/TimedModes.h"
#include "input/RemapInputHelper.h"
#include "support/InputEvents.h"
#include "world/camera/GameCamera.h"
#include "world/level/LevelSceneRoot.h"
#include "world/walker/Walker.h"

namespace Testing {

using namespace Vornhalt;
using Finger = Engine::FingerEvent;

namespace {

// StartSong gives this to both GameTime and the clock, so the two agree: song time 3 is six beats
// from time 0.
constexpr float secondsPerBeat = 0.5f;

/// Moves the player's track on from chunk to chunk, as the state of play does.
class TrackUpdater final : public Engine::Component {
    void OnUpdate() override {
        const auto player = Owner().GetComponent<Tovrask::Player>();
        player->walker->levelManager->Update(*player);
    }
};

} // namespace

PlayerTest::PlayerTest() {
    RemapInputHelper::SetupRemap();
}

std::string PlayerTest::ListNote(double time, int subLane, int lane) {
    // The sub-lane also picks the kind: subLane 1 gives FieldLeft + 1, so the kinds after
    // FieldLeft in EntityType must stay in lane order.
    return fmt::format(R"(<Note time="{}" type="Pickup" color="{}" subLane="Lane{}" lane="{}"/>)", time,
                       static_cast<int>(EntityType::FieldLeft) + subLane, subLane, lane);
}

std::string PlayerTest::BounceNote(double time, int lane) {
    // Here the lane itself picks the kind, so lane 2 gives FieldLeft + 2.
    return fmt::format(R"(<Note time="{}" type="Pickup" color="{}" lane="{}"/>)", time,
                       static_cast<int>(EntityType::FieldLeft) + lane, lane);
}

std::string PlayerTest::Hold(double time, double seconds) {
    // Has a length in place of a type and color: Hold(4, 1.5) starts at 4 and ends at 5.5.
    return fmt::format(R"(<Note time="{}" length="{}" subLane="Lane1"/>)", time, seconds);
}

std::string PlayerTest::Note(double time, EntityType type) {
    return fmt::format(R"(<Note time="{}" type="Pickup" color="{}"/>)", time, static_cast<int>(type));
}

void PlayerTest::Start(const Chart& chart, int playerCount) {
    WriteChart(chart);
    LoadSong();
    Pool();
    level->ChunkIDs = Level::LevelChunkDefinition::Parse(firstWorld);
    std::string scene;
    // A named level lends its chunks, time zones and scene name. The notes and the song stay those
    // set up above.
    if (!chart.levelId.empty()) {
        const auto game = Engine::Assets::Load<Tovrask::LevelDefinition>("levels/" + chart.levelId);
        level->ChunkIDs = game->ChunkIDs;
        level->timeZones = game->timeZones;
        scene = game->sceneDefinition->sceneName;
    }
    session->levelDefinition = level;
    session->isSingleplayer = playerCount == 1;
    for (int i = 0; i < playerCount; ++i)
        session->Join();
    // Follows the joins, since it needs a first player. Only that player is given the keyboard
    // here.
    session->FirstPlayer()->input.remapPlayer->AddController(Engine::Controllers::Current().Keyboard());

    database = Engine::Assets::Load<EntityDatabase>("pickups/EntityDatabase");
    // Either way the LevelSceneRoot has to sit on this object: for a loaded scene, that is the
    // first of its roots.
    const Ref<Engine::SceneObject> sceneRoot =
        scene.empty() ? LoadObjects(R"(<Object template="world/LevelScene">
                                         <TransitionHub GroundMaterial="worlds/world0/looks#Ground"/>
                                       </Object>)")
                      : Engine::Scenes::Load(scene, Engine::LoadMode::Additive)->Roots()[0];
    root = sceneRoot->GetComponent<LevelSceneRoot>();
    root->StartGame(*session);
    clock = Add<MusicHandler>();
    root->SetMusicHandler(clock);
    CreatePlayers();
}

// Builds the chart as XML and reads it into a new asset on the level. The notes go into the medium
// pattern and the other patterns stay empty. The end is fixed at 60, which StartSong later hands
// to the clock.
void PlayerTest::WriteChart(const Chart& chart) {
    std::string sections;
    // "List, Bounce 4" gives List at 0 and Bounce at 4, as a section without a second word starts
    // at 0.
    for (const std::string_view section : Engine::SplitTrimmed(chart.sections, ",")) {
        const std::vector<std::string_view> words = Engine::SplitTrimmed(section);
        sections += fmt::format(R"(<Section startTime="{}"><mode modeType="{}"/></Section>)",
                                words.size() > 1 ? words[1] : "0", words[0]);
    }
    // Read as a chart made while the game runs: the cases need notes closer than a song's chart may hold.
    const Engine::Element written = Engine::Element::Parse(fmt::format(R"(
        <ModesInTimeContainer TransitionIntoSongAt="{}" EndTime="60">
          <ModesInTime>{}</ModesInTime>
          <StrumPattern><_beginner/><_easy/><_medium>{}</_medium><_hard/></StrumPattern>
        </ModesInTimeContainer>)",
                                                                       chart.startsAt, sections, chart.notes),
                                                           "chart.xml");
    level->Modes = Engine::CreateAsset<ModesInTimeContainer>();
    Engine::ContentReader().ReadObject(*level->Modes, written);
    level->sceneDefinition = Engine::CreateAsset<Tovrask::LevelSceneDefinition>();
}

// Fills audio and sync, which CreatePlayers and StartSong pass on, so it has to run before both.
void PlayerTest::LoadSong() {
    audio = LoadModule<AudioModule>();
    sync = LoadModule<MusicSyncModule>();
    level->MusicDefinition = Engine::Assets::Load<MusicDefinition>("songs/first-light/music");
    Finish(level->MusicDefinition->LoadAudioItems());
    level->MusicDefinition->LoadMidi();
}

void PlayerTest::CreatePlayers() {
    // One factory serves all players, while each gets a LevelManager of its own below.
    const auto factory = std::make_shared<ModeFactory>(database);
    std::vector<Ref<SpawnMode>> spawnModes;
    for (const std::string& path : Engine::Assets::Expand("spawning/SpawnModes#*"))
        spawnModes.push_back(Engine::Assets::Load<SpawnMode>(path));
    factory->Setup(spawnModes);
    const int count = std::ssize(session->Players());
    players = root->CreatePlayerObjects(*database, count, session->isSingleplayer);
    player = players.front();
    for (int i = 0; i < count; ++i) {
        const auto track = std::make_shared<Level::LevelManager>(*level);
        players[i]->Setup(session->Players()[i], root, database, session, factory, clock, audio, track);
        players[i]->Owner().AddComponent<TrackUpdater>();
        track->DoConnections(*players[i]);
    }
    // A second pass, so that every player in the list handed over has been through its own Setup.
    // The loop walks a copy and stays valid even if the list changes meanwhile.
    for (const Ref<Tovrask::Player>& each : std::vector(players))
        each->battleHandler->Setup(*each, players, count > 1, database);
    StartSong();
}

// Keeps the scene, the level and the player objects; the music stops before the players are reset.
void PlayerTest::Replay() {
    clock->StopMusic(0);
    for (const Ref<Tovrask::Player>& each : players)
        each->Reset(false);
    StartSong();
}

// Resets the game time and the clock first, then prepares each player against them, and starts
// both only when the last player is ready.
void PlayerTest::StartSong() {
    GameTime::Instance().Reset(secondsPerBeat);
    clock->Reset();
    clock->Setup(level->MusicDefinition, sync, level->Modes->TransitionIntoSongAt.TotalSeconds(),
                 level->Modes->EndTime);
    clock->SecondsPerBeat = secondsPerBeat;
    for (const Ref<Tovrask::Player>& each : players) {
        const Ref<ModesInTimeContainer> chart = session->GetModes();
        each->Own(*chart);
        chart->Setup(*each, *session, clock);
        each->timedModes->SetModes(each->walker->levelManager, *chart, each->modeSelector, clock, true);
        each->SetupHUD(players);
        each->SetupGame();
        each->timingIndicator->TriggerIn(each->steering->modeType);
    }
    clock->StartMusic();
    GameTime::Instance().StartGameTime();
    Step(2);
}

void PlayerTest::RunUpTo(double songTime) {
    // Stops when the next update will land within half a frame of the asked time. With frames of
    // 0.02 and a song time of 1.00, 0.96 is too early (0.99) and 0.98 is enough (1.01), so the
    // next update is at 1.00. A time already past returns at once, and the assertion fails if the
    // limit of 60 runs out.
    ASSERT_TRUE(RunUntil([&] { return clock->PlaybackTime() + 1.5 * frameSeconds >= songTime; }, 60));
}

glm::vec2 PlayerTest::Mark(int lane) const {
    // A screen position from the player's own camera, which can go straight to FingerDown.
    return player->gameCamera->Camera()->WorldToScreenPoint(player->timingIndicator->LanePosition(lane));
}

void PlayerTest::FingerDown(glm::vec2 position, int finger) {
    // The position is kept per finger, because FingerUp is not given one.
    Play(*this, Finger{finger, Finger::Kind::Down, fingers[finger] = position});
}

void PlayerTest::FingerTo(glm::vec2 position, int finger) {
    Play(*this, Finger{finger, Finger::Kind::Move, fingers[finger] = position});
}

void PlayerTest::FingerUp(int finger) {
    // Lifts the finger where it last was; at() throws for a finger that was never put down or
    // moved.
    Play(*this, Finger{finger, Finger::Kind::Up, fingers.at(finger)});
}

Pickup& PlayerTest::NoteAt(double time) const {
    // Times are compared exactly, so pass the very value that the pickup holds. Pickups that
    // IsPickupable turns down are passed over.
    for (const Ref<Pickup>& pickup : player->placePickups->GetActivePickups())
        if (pickup->pos.time == time && Pickup::IsPickupable(pickup->entityType))
            return *pickup;
    throw std::out_of_range(fmt::format("No note is at {}", time));
}

} // namespace Testing
