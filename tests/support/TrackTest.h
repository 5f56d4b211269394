/*
 * Gives tests a track made from a list of chunk names, and a song whose clock can run beside it.
 * The tracks of a test share one level definition and one chunk pool, which is loaded on first
 * need. The song is set up apart from the track: its sound and signals are loaded, then its clock
 * starts, then the game time.
 */
#pragma once

#include "audio/song/MusicDefinition.h"
#include "audio/song/MusicHandler.h"
#include "audio/sync/MusicSyncModule.h"
#include "flow/session/LevelDefinition.h"
#include "framework/time/GameTime.h"
#include "support/AudioTest.h"
#include "world/track/LevelManager.h"
#include "world/track/chunks/ChunkPool.h"

namespace Testing {

/// An audio test that builds tracks, from the game's chunks and from its own.
class TrackTest : public AudioTest {
public:
    static constexpr std::string_view firstWorld = "World0Sweep, World0Slalom, World0Crest";

    TrackTest() { host.Sound().isRecording = false; }

    /// A chunk whose corridor is as wide as the chunk is long. Write it before the first track is built.
    void WriteStraightChunk(const std::string& name, float length) const {
        // A length of 40 fills three places: the spline's end at 0 0 40 and the radius of both fly
        // areas.
        WriteContent("track/chunks/" + name + ".xml", fmt::format(R"(
            <Object template="track/Chunk"><ChunkController ChunkHashID="{0}">
              <Spline><Handle/><Handle position="0 0 {1}"/></Spline>
              <FlyAreas><Area AreaRadius="{1}"/><Area AreaRadius="{1}" SplineHandleOffset="4 2"/></FlyAreas>
            </ChunkController></Object>)",
                                                                  name, length));
    }

    Vornhalt::Level::ChunkPool& Pool() {
        // An existing pool is used again, so a second call loads no second one.
        if (!Vornhalt::Level::ChunkPool::Instance()) {
            LoadObjects(R"(<Object template="track/ChunkPool"/>)");
            Step();
        }
        return *Vornhalt::Level::ChunkPool::Instance();
    }

    std::shared_ptr<Vornhalt::Level::LevelManager> BuildTrack(std::string_view chunks = firstWorld) {
        Pool();
        // The level is shared, so another call replaces the chunk list set before.
        level->ChunkIDs = Vornhalt::Level::LevelChunkDefinition::Parse(chunks);
        return std::make_shared<Vornhalt::Level::LevelManager>(*level);
    }

    /// Starts the game clock and the first song.
    Engine::Ref<Vornhalt::MusicHandler> PlaySong() {
        LoadModule<Vornhalt::AudioModule>();
        const auto sync = LoadModule<Vornhalt::MusicSyncModule>();
        sync->SetMidiEnabled(true);
        const auto song = Engine::Assets::Load<Vornhalt::MusicDefinition>("songs/first-light/music");
        // The audio has to be loaded before Setup, which is given the song's length.
        Finish(song->LoadAudioItems());
        song->LoadMidi();
        const auto clock = Add<Vornhalt::MusicHandler>();
        clock->Setup(song, sync, 0, song->Song()->GetLength());
        clock->StartMusic();
        Vornhalt::GameTime::Instance().StartGameTime();
        return clock;
    }

    Engine::Ref<Vornhalt::Tovrask::LevelDefinition> level =
        Engine::CreateAsset<Vornhalt::Tovrask::LevelDefinition>();
};

} // namespace Testing
