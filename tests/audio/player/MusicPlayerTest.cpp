/*
 * Runs the music player on a real song and compares its own clock with the position of the sound.
 * The fixture loads the song's audio and MIDI and starts the game clock before any test calls
 * Setup and then Resume. The tests cover a start in mid-song, a sound that stands still while the
 * player's time goes on, and an end time that completes the song.
 */
#include "audio/player/MusicPlayer.h"
#include "audio/items/AudioItem.h"
#include "audio/song/MusicDefinition.h"
#include "audio/sync/MusicSyncModule.h"
#include "framework/time/GameTime.h"
#include "support/AudioTest.h"

#include <limits>

namespace Vornhalt {
namespace {

using testing::HasSubstr;

/// The first song on the player, through the real queue and mixer, with the game clock running.
class MusicPlayerTest : public Testing::AudioTest {
public:
    MusicPlayerTest() {
        host.Sound().isRecording = false;
        LoadModule<AudioModule>();
        sync->SetMidiEnabled(true);
        // The loading routine is run to its end here, so the song's sound is ready before the
        // player is set up.
        Finish(song->LoadAudioItems());
        song->LoadMidi();
        GameTime::Instance().StartGameTime();
        player->SongIsComplete.Add([this] { ++completions; });
    }

    // With no end time given, the limit is the largest double, which playback cannot reach.
    void Start(double from, double until = std::numeric_limits<double>::max()) {
        player->Setup(Provider(), song, sync, from, until);
        player->Resume();
    }

    double SoundPosition() const { return Provider().GetSingleInstanceTime(song->Song()->NameHash()); }

    Ref<MusicSyncModule> sync = LoadModule<MusicSyncModule>();
    Ref<MusicDefinition> song = Engine::Assets::Load<MusicDefinition>("songs/first-light/music");
    Ref<MusicPlayer> player = Add<MusicPlayer>("MusicPlayer");
    int completions = 0;
};

TEST_F(MusicPlayerTest, PlaysTheSongFromItsTransitionAndKeepsNearTheSound) {
    Start(10);
    RunFor(4);
    // From 10 s a run of 4 s would reach 14; the margin leaves room for the start of the sound.
    EXPECT_GT(SoundPosition(), 13.4);
    EXPECT_NEAR(player->PlaybackTime(), SoundPosition(), 0.03);
    EXPECT_EQ(player->loopIndex(), 0);
    EXPECT_EQ(player->loopCount(), 0);
    EXPECT_EQ(player->tierCount(), song->TierCount());
    EXPECT_THAT(player->GetTimeStamp(), HasSubstr("\nLoop 0\nSong"));
    // A planned tier only reports how long the clip has left; it never plays a tier's loop.
    EXPECT_NEAR(player->PlanTierChangeNextLoop(2), song->Song()->GetLength() - SoundPosition(), 1e-6);
    RunFor(1);
    EXPECT_EQ(player->loopIndex(), 0);
    EXPECT_EQ(player->clipLength(), song->Song()->GetLength());
    EXPECT_EQ(completions, 0);
}

TEST_F(MusicPlayerTest, IntegratesItsOwnTimeWhileTheSoundStandsStill) {
    Start(0);
    RunFor(1);
    // Pauses the sound behind the player's back. The two updates let that take effect before the
    // time is read, so the second measured afterwards comes from the game clock alone.
    Provider().PauseAll();
    Step(2);
    const double before = player->SongTime();
    RunFor(1);
    // Fifty fixed steps of the game clock, with no averaging.
    EXPECT_NEAR(player->SongTime() - before, 1, 0.03);
    EXPECT_LT(SoundPosition(), 1.1);
}

TEST_F(MusicPlayerTest, CompletesWhenTheSoundReachesTheEndTime) {
    Start(0, 2);
    // Waits at most 4 s. The end is noticed in an update, so the sound may be slightly past 2 s by
    // then.
    ASSERT_TRUE(RunUntil([this] { return completions > 0; }, 4));
    EXPECT_GE(SoundPosition(), 2);
    EXPECT_LT(SoundPosition(), 2.1);
    // The player switches itself off on completion, which keeps the count at 1 while time runs on.
    EXPECT_FALSE(player->IsEnabled());
    RunFor(0.5);
    EXPECT_EQ(completions, 1);

    // Through this interface the player refuses these calls with an exception; it is driven by
    // Setup and Resume instead.
    IPlaybackSource& source = *player;
    EXPECT_THROW(source.IsPlaying(), std::logic_error);
    EXPECT_THROW(source.Play(0, 0, false), std::logic_error);
    EXPECT_THROW(source.Stop(0), std::logic_error);
    EXPECT_THROW(source.UpdatePlayback(0), std::logic_error);
}

} // namespace
} // namespace Vornhalt
