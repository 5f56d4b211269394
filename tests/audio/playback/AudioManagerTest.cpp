/*
 * Drives the audio manager with one item, "Hum", and judges it by the level heard and by what it
 * reports about the item. A request is first queued and becomes a sound in a later update, so many
 * tests tell apart what holds before a step and after it. Pausing, stopping and resuming must
 * therefore reach queued requests as well as live sounds. Each test starts with a fresh item and
 * manager, set up by the fixture.
 */
#include "audio/playback/AudioManager.h"

#include "audio/AudioRoot.h"
#include "audio/items/AudioDatabases.h"
#include "audio/playback/AudioObject.h"
#include "audio/playback/AudioSourceWatchers.h"
#include "engine/audio/AudioSystem.h"
#include "support/AudioTest.h"

namespace Vornhalt {
namespace {

using namespace Modules::AudioModules;

/// Its clips are steady levels, so the output tells what is playing and how loud.
class AudioManagerTest : public Testing::AudioTest {
public:
    // Requests name an item by this hash, so it has to match the name given to the item in the
    // constructor.
    static constexpr int hum = Engine::NameHash("Hum");

    AudioManagerTest() {
        item->SetName("Hum");
        item->Clips = {Level(0.1)};
        manager.Init(std::array{item}, {});
    }

    static ClipData Level(double level, double seconds = 4) {
        return {MakeClip(seconds, [level](double) { return level; })};
    }

    // Time runs before the level is read, which also gives queued requests the updates they need
    // to start.
    float HeardAfter(double seconds = 0.1) {
        RunFor(seconds);
        return Heard().left;
    }

    // The order of these members matters: the manager is reached through the root, so the root
    // must be initialized first.
    Ref<AudioRoot> root = LoadModule<AudioModule>()->GetSceneRoot<AudioRoot>();
    AudioManager& manager = root->GetAudioManagerInstance();
    Ref<AudioItem> item = Engine::CreateAsset<AudioItem>();
};

constexpr float tolerance = 1e-3f;

TEST_F(AudioManagerTest, StartsOneSoundForTheRequestsOfAnUpdateAndFreesItAfterItsEnd) {
    item->OutputVolume = 50;
    // Starts 3 s into the clip at half volume. With the item's volume of 50 percent the level is
    // 0.1 * 0.5 * 0.5 = 0.025. The second request, at full volume, would add 0.05 if it were not
    // merged into the first.
    EXPECT_TRUE(manager.Play(hum, 0, 3, 0.5f));
    EXPECT_TRUE(manager.Play(hum));
    EXPECT_TRUE(manager.IsInstancePlaying(hum));
    // While the request is queued the time reads 0, not the 3 s it will start from.
    EXPECT_EQ(manager.GetSingleInstanceTime(hum), 0);
    Step();
    EXPECT_NEAR(HeardAfter(0.5), 0.025, tolerance);
    EXPECT_NEAR(manager.GetSingleInstanceTime(hum), 3.5, tolerance);

    // From 3.5 s this passes the clip's end at 4 s, after which the sound's object must be gone
    // too.
    RunFor(0.6);
    EXPECT_FALSE(manager.IsInstancePlaying(hum));
    EXPECT_TRUE(root->Owner().GetComponentsInChildren<AudioObject>().empty());
}

TEST_F(AudioManagerTest, PlaysNothingThatIsUnknownImprobableOrPastItsEnd) {
    EXPECT_FALSE(manager.Play(7));
    EXPECT_THAT(TakeLog(Engine::Log::Level::Warning),
                testing::ElementsAre("AudioItem database does not contain: 7 name not added"));

    // A start past the end is accepted as a request, and it is the update that leaves nothing
    // playing. A probability of 0, below, is refused by Play itself.
    EXPECT_TRUE(manager.Play(hum, 0, 5));
    Step();
    EXPECT_FALSE(manager.IsInstancePlaying(hum));
    EXPECT_TRUE(root->Owner().GetComponentsInChildren<AudioObject>().empty());

    item->Probability = 0;
    EXPECT_FALSE(manager.Play(hum));
}

TEST_F(AudioManagerTest, KeepsAnItemsGapAndAllowsOneMoreThanItsCap) {
    item->minTimeBetweenSchedules = 0.5f;
    item->maxPlayingInstances = 1;
    // The second request comes 0.2 s after the first, inside the gap, and adds nothing. The third
    // comes at 0.6 s and gives a second sound, one above the cap. The fourth leaves two. The fifth
    // is again within the gap, yet the level falls to one sound. No clip ends by itself in these
    // 1.6 s, so a request above the cap can end a sound without starting another.
    const struct {
        double wait;
        float heard;
    } requests[] = {{0.2, 0.1f}, {0.4, 0.1f}, {0.6, 0.2f}, {0.2, 0.2f}, {0.2, 0.1f}};
    for (const auto& [wait, heard] : requests) {
        manager.Play(hum);
        EXPECT_NEAR(HeardAfter(wait), heard, tolerance);
    }
}

TEST_F(AudioManagerTest, TakesClipsInTurnOrAllAtOnce) {
    item->Clips = {Level(0.1, 2), Level(0.2, 3), Level(0.4, 1)};
    // The fourth request wraps round to the first clip. Each is stopped before the next, so one
    // level is heard at a time.
    for (const float heard : {0.1f, 0.2f, 0.4f, 0.1f}) {
        manager.Play(hum);
        EXPECT_NEAR(HeardAfter(), heard, tolerance);
        manager.Stop(hum);
    }
    item->selectType = SelectionType::simultaneously;
    // Played together, the clips last as long as the longest of them, and their levels add up to
    // 0.7.
    EXPECT_FLOAT_EQ(item->GetLength(), 3);
    manager.Play(hum);
    EXPECT_NEAR(HeardAfter(), 0.7, tolerance);
}

TEST_F(AudioManagerTest, FadesInAndOutAndFreesAPausedSoundAtOnce) {
    manager.Play(hum, 1);
    // The tolerance is wider here because the level is still moving, and a frame more or less
    // changes it.
    EXPECT_NEAR(HeardAfter(0.5), 0.05, 0.006);
    EXPECT_NEAR(HeardAfter(0.6), 0.1, tolerance);
    manager.StopAll(1);
    EXPECT_NEAR(HeardAfter(0.5), 0.05, 0.006);
    RunFor(0.6);
    EXPECT_FALSE(manager.IsInstancePlaying(hum));

    manager.Play(hum);
    Step();
    manager.PauseAll();
    // The wait is longer than the 4 s clip, so the sound must really stand still to be there for
    // Stop. Its fade of 1 s is then skipped, and it is free at once.
    EXPECT_EQ(HeardAfter(5), 0);
    EXPECT_TRUE(manager.Stop(hum, 1));
    EXPECT_FALSE(manager.IsInstancePlaying(hum));
}

TEST_F(AudioManagerTest, StoppingDropsAQueuedRequestOnlyWhenAskedAlsoBesideALiveSound) {
    for (const bool stopsAll : {false, true}) {
        for (const bool stopQueued : {false, true}) {
            // One sound is live and one request is queued. If the queue is kept, its sound starts
            // after the stop and plays on into the next round, where the stop has to end it as
            // well.
            manager.Play(hum);
            Step();
            manager.Play(hum);
            if (stopsAll)
                manager.StopAll(0, stopQueued);
            else
                EXPECT_TRUE(manager.Stop(hum, 0, stopQueued));
            EXPECT_NEAR(HeardAfter(), stopQueued ? 0 : 0.1, tolerance) << stopsAll << stopQueued;
        }
    }
}

TEST_F(AudioManagerTest, ARequestThatIsPausedInTheQueueStartsPausedUnlessItIsResumed) {
    manager.Play(hum);
    // False means that no live sound was paused, but the queued request still remembers the pause.
    EXPECT_FALSE(manager.Pause(hum));
    EXPECT_EQ(HeardAfter(), 0);
    EXPECT_TRUE(manager.IsInstancePaused(hum));
    EXPECT_EQ(manager.GetSingleInstanceTime(hum), 0);
    EXPECT_TRUE(manager.Resume(hum));
    EXPECT_NEAR(HeardAfter(), 0.1, tolerance);

    // Now a live sound and a queued one are both paused. ResumeAll must reach both for the level
    // to be 0.2.
    manager.Play(hum);
    manager.Pause(hum);
    manager.ResumeAll();
    EXPECT_NEAR(HeardAfter(), 0.2, tolerance);
}

TEST_F(AudioManagerTest, ASingleInstanceYieldsOnlyToAnInterruptEvenWhenPaused) {
    manager.PlaySingleInstance(hum);
    Step();
    manager.Pause(hum);
    EXPECT_FALSE(manager.PlaySingleInstance(hum));
    EXPECT_TRUE(manager.PlaySingleInstance(hum, true, 0, 2));
    // The first update starts the new sound at 2 s and the other two move it on by a frame each.
    Step(3);
    EXPECT_FALSE(manager.IsInstancePaused(hum));
    EXPECT_NEAR(manager.GetSingleInstanceTime(hum), 2 + 2 * frameSeconds, tolerance);
    EXPECT_NEAR(HeardAfter(), 0.1, tolerance);
}

TEST_F(AudioManagerTest, AScheduledSoundCountsAsPausedUntilItsTime) {
    // The time is given on the audio system's clock, not as a delay. The sound is silent at 0.9 s
    // and heard at 1.2 s.
    manager.ScheduleToPlay(hum, 1, Engine::AudioSystem::Current().Seconds() + 1, 0, 0);
    EXPECT_EQ(HeardAfter(0.9), 0);
    EXPECT_TRUE(manager.IsInstancePaused(hum));
    EXPECT_NEAR(HeardAfter(0.3), 0.1, tolerance);
    EXPECT_FALSE(manager.IsInstancePaused(hum));
}

TEST_F(AudioManagerTest, SetsMixersByNameAndRefusesTwoOfOneName) {
    const auto mixers = Engine::Assets::Load<AudioMixerDatabase>("audio/Mixers#Database");
    manager.Init(std::array{item}, std::array{mixers});
    // Borrows the output group of a shipped item, so that the sound runs through the mixers the
    // test changes.
    item->DefaultOutputGroup = Engine::Assets::Load<AudioItem>("audio/Kinds#Preview")->DefaultOutputGroup;
    manager.Play(hum);
    const float full = HeardAfter();
    // A change of -20 decibels is a tenth of the amplitude. The snapshots below belong to another
    // mixer and lower the level further, and going back to Default must leave this volume as it
    // was set.
    manager.SetVolume("MasterMixer", "MusicVolume", -20);
    EXPECT_NEAR(HeardAfter(), full / 10, 1e-5);
    for (const char* snapshot : {"LoadingState", "ResultState"}) {
        manager.SetSnapshot("PreviewMusicMixer", snapshot);
        EXPECT_LT(HeardAfter(), full / 15) << snapshot;
        manager.SetSnapshot("PreviewMusicMixer", "Default");
        EXPECT_NEAR(HeardAfter(), full / 10, 1e-5);
    }
    EXPECT_THROW(manager.Init({}, std::array{mixers, mixers}), std::invalid_argument);
}

TEST_F(AudioManagerTest, WatchersActOnceTheirSourceHasEnded) {
    const auto watched = SourceOf(Level(0.1, 0.5).AudioClip);
    const auto removed = SourceOf(watched->Clip());
    int calls = 0;
    watched->Owner().AddComponent<AudioActionOnStoppedPlaying>()->CallbackOnStoppedPlaying = [&] { ++calls; };
    removed->Owner().AddComponent<AudioRemoveWhenDonePlaying>();
    watched->Play();
    removed->Play();
    // At 0.4 s the 0.5 s clip is still playing, so neither watcher may have acted. By 0.8 s the
    // callback has run once, not once per update, and the removed source's reference tests false.
    RunFor(0.4);
    EXPECT_TRUE(removed && calls == 0);
    RunFor(0.4);
    EXPECT_TRUE(!removed && calls == 1);
}

} // namespace
} // namespace Vornhalt
