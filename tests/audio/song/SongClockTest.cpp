/*
 * Holds the song's clock against the position of the sound that it goes with. The fixture loads
 * song, sync module and clock once; a test then calls Start, moves time on with Step or RunFor,
 * and compares PlaybackTime with SoundPosition. Signals reach the tests through Record, while
 * completions and loops count what the clock and its player announce. These two counts run on for
 * the whole test, across repeated calls of Start.
 */
#include "audio/song/MusicDefinition.h"
#include "audio/song/MusicHandler.h"
#include "audio/sync/MidiSignals.h"
#include "audio/sync/MusicSyncModule.h"
#include "engine/core/Time.h"
#include "support/AudioTest.h"
#include "support/InputEvents.h"

namespace Vornhalt {
namespace {

/// The first song, through the real queue and mixer.
class SongClockTest : public Testing::AudioTest {
public:
    // An end beyond the clip. While the audio is loaded, Setup cuts it down to the clip's length,
    // so the song then ends with its sound.
    static constexpr double never = 1e9;

    SongClockTest() { Prepare(); }

    // Kept apart from the constructor because a fixture that restarts the engine has to fetch the
    // module, the song and the clock again and connect the counters to the new clock.
    void Prepare() {
        host.Sound().isRecording = false;
        sync = LoadModule<MusicSyncModule>();
        song = Engine::Assets::Load<MusicDefinition>("songs/first-light/music");
        clock = Add<MusicHandler>();
        LoadModule<AudioModule>();
        sync->SetMidiEnabled(true);
        Finish(song->LoadAudioItems());
        song->LoadMidi();
        clock->SongComplete.Add([this] { ++completions; });
        clock->MusicPlayer().OnSongLoop.Add([this] { ++loops; });
    }

    void Start(double from, double until = never) {
        clock->Setup(song, sync, from, until);
        clock->StartMusic();
    }

    // Finds the sound by the song's name hash, so it goes by the sound system's own time and owes
    // nothing to the clock under test.
    double SoundPosition() const { return Provider().GetSingleInstanceTime(song->Song()->NameHash()); }

    /// The clock's greatest distance from the sound during that time.
    double WorstError(double seconds, int framesPerSecond) {
        // Steps the frames itself, so a call also moves the game on: 5 s at 20 frames a second are
        // 100 steps. Some tests call it for that alone and drop the result.
        double worst = 0;
        for (int frame = 0; frame < seconds * framesPerSecond; ++frame) {
            Step(1, 1.0 / framesPerSecond);
            worst = std::max(worst, std::abs(clock->PlaybackTime() - SoundPosition()));
        }
        return worst;
    }

    /// Notes the sound's position, in beats, whenever the signal comes on.
    void Record(const std::string& name, std::vector<double>& beats) {
        // The listener keeps a reference to the caller's vector, which must therefore outlive the
        // last update of the test. Announcements of strength 0 are the signal going off and are
        // not noted.
        const auto signal = sync->database.GetFirstAttribute<MusicSyncSignal>(name);
        const auto note = [this, signal, &beats](SignalObject&) {
            if (signal->SignalStrength() > 0)
                beats.push_back(SoundPosition() / song->SecondsPerBeat());
        };
        signal->AddListener(note, MusicSyncSignal::EventSignalChange);
    }

    Ref<MusicSyncModule> sync;
    Ref<MusicDefinition> song;
    Ref<MusicHandler> clock;
    int completions = 0;
    int loops = 0;
};

TEST_F(SongClockTest, StaysWithinThreeMillisecondsOfTheSoundAtAnyFrameRateAndAfterAPause) {
    for (const int framesPerSecond : {20, 60, 144}) {
        SCOPED_TRACE(framesPerSecond);
        Start(0);
        // These five seconds are not judged; they give the clock time to settle before the ten
        // that count.
        WorstError(5, framesPerSecond);
        const double playing = WorstError(10, framesPerSecond);
        EXPECT_LT(playing, 0.003);
        EXPECT_NEAR(clock->PlaybackTime(), 15, 0.03);

        clock->PauseMusic();
        const double pausedAt = clock->PlaybackTime();
        // Sound and clock both stand still here, so the distance must stay small although frames
        // go on passing.
        EXPECT_LT(WorstError(2, framesPerSecond), 0.003);
        EXPECT_EQ(clock->PlaybackTime(), pausedAt);
        // The sound and the clock are resumed by separate calls.
        Provider().ResumeAll();
        clock->ResumeMusic();
        WorstError(2, framesPerSecond);
        const double resumed = WorstError(3, framesPerSecond);
        EXPECT_LT(resumed, 0.003);
        // 15 s before the pause and 2 + 3 s after it make 20; the two paused seconds do not count.
        EXPECT_NEAR(clock->PlaybackTime(), 20, 0.05);
        RecordProperty(fmt::format("errorsAt{}", framesPerSecond), fmt::format("{} {}", playing, resumed));
    }
    EXPECT_EQ(loops, 0);
}

/// Through a device that plays on its own, which is heard a buffer after it is mixed.
class SongClockOnADevice : public SongClockTest {
public:
    // The base constructor has already prepared a song on the usual device. The flag is set before
    // Restart, and everything is then fetched anew from the restarted engine.
    SongClockOnADevice() {
        host.Sound().playsOnItsOwn = true;
        Restart();
        Prepare();
    }
};

TEST_F(SongClockOnADevice, JoinsItsSoundOnceWhenThatIsHeardAndThenKeepsWithIt) {
    // The clock runs from the start; the sound stands at its start until it is heard, a buffer and an update
    // later, and the clock goes back to it once.
    constexpr int framesPerSecond = 240;
    for (const double from : {0.0, 40.0}) {
        SCOPED_TRACE(from);
        Start(from);
        double last = clock->PlaybackTime();
        int stepsBack = 0;
        for (int frame = 0; frame < framesPerSecond; ++frame) {
            Step(1, 1.0 / framesPerSecond);
            // Adds one for an update that ends earlier than the last one did. The check below it
            // limits such a step to 20 ms.
            stepsBack += clock->PlaybackTime() < last;
            EXPECT_GT(clock->PlaybackTime(), last - 0.02) << frame;
            last = clock->PlaybackTime();
        }
        EXPECT_EQ(stepsBack, 1);
        EXPECT_LT(WorstError(2, framesPerSecond), 0.003);
    }
}

TEST_F(SongClockTest, RejoinsTheSoundInOneUpdateAfterAStallOrASeek) {
    for (const double stallSeconds : {0.3, 1.0, 2.0}) {
        SCOPED_TRACE(stallSeconds);
        Start(0);
        RunFor(3);
        // The whole stall is one long update. The tight bound after it tells a jump onto the sound
        // from a glide, which would still leave a remainder.
        Step(1, stallSeconds);
        EXPECT_LT(std::abs(clock->PlaybackTime() - SoundPosition()), 1e-6);
        EXPECT_LT(WorstError(1, 60), 1e-6);
    }

    // Before its sound has begun, the clock keeps the time that it was started at.
    Start(40);
    Step();
    // The first update after Start finds no sound to follow, so the clock moves on by one frame by
    // itself; the second one joins the sound.
    EXPECT_NEAR(clock->PlaybackTime(), 40 + frameSeconds, 1e-6);
    Step();
    EXPECT_LT(std::abs(clock->PlaybackTime() - SoundPosition()), 1e-6);
    EXPECT_EQ(loops, 0);
}

TEST_F(SongClockTest, GlidesTowardsASoundThatIsOnlyALittleAway) {
    Start(0);
    RunFor(1);
    // A clock that runs slow by a thousandth settles a millisecond behind the sound, without a jump.
    Engine::Time::SetScale(0.999f);
    double before = clock->PlaybackTime();
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        const double moved = clock->PlaybackTime() - before;
        before = clock->PlaybackTime();
        ASSERT_NEAR(moved, frameSeconds, 1e-4) << frame;
    }
    // An update loses a thousandth of a frame and wins back a sixtieth of the gap. The two balance
    // when the gap is 60 times the loss, which is the value expected here.
    EXPECT_NEAR(SoundPosition() - clock->PlaybackTime(), 60 * 0.001 * frameSeconds, 2e-4);
}

TEST_F(SongClockTest, IsDrawnAsFarInASecondHoweverManyUpdatesTouchesCutTheFramesInto) {
    // A clock that runs slow by a thousandth settles about a millisecond behind the sound.
    const double settled = 0.001 / (60 * std::log(60.0 / 59));
    for (const int touchesPerFrame : {0, 7}) {
        SCOPED_TRACE(touchesPerFrame);
        Start(0);
        RunFor(1);
        Engine::Time::SetScale(0.999f);
        const int firstUpdate = Engine::Time::Frame();
        constexpr int frames = 360;
        // Seven touches fall at (1 + 1/8) / 14 = 0.08 up to (7 + 49/8) / 14 = 0.94 of the frame,
        // with growing gaps between them.
        for (int frame = 0; frame < frames; ++frame) {
            // Unevenly, as fingers come.
            for (int touch = 1; touch <= touchesPerFrame; ++touch)
                host.Send(Testing::Press(Engine::Key::A), frameSeconds * (touch + touch * touch / 8.0) / 14);
            Step();
        }
        // A touch brings an update of its own: 360 frames with seven touches make 2880 updates,
        // and without touches 360.
        EXPECT_EQ(Engine::Time::Frame() - firstUpdate, frames * (touchesPerFrame + 1));
        EXPECT_NEAR(SoundPosition() - clock->PlaybackTime(), settled, 3e-5);
        // The next round plays its first second at full speed again.
        Engine::Time::SetScale(1);
    }
}

TEST_F(SongClockTest, SignalsFireOnTheirBeatsThroughTheWholeSongWhichCompletesOnce) {
    std::vector<double> beats, bars, kicks;
    Record("Beat", beats);
    Record("Bar", bars);
    Record("Kick", kicks);
    // Half a second short of the clip, so that completion comes from the given end time and not
    // from the sound running out.
    const double end = song->Song()->GetLength() - 0.5;
    Start(0, end);
    ASSERT_TRUE(RunUntil([this] { return completions > 0; }, end + 1));
    EXPECT_NEAR(clock->PlaybackTime(), end, frameSeconds);

    // A signal fires in the first update after its time; early on the clock may be an update ahead.
    const double anUpdate = 1.05 * frameSeconds / song->SecondsPerBeat();
    // Beats lie at 0, 1, 2 and so on before the end, hence the rounding up: an end at 10.2 beats
    // would give eleven.
    EXPECT_EQ(beats.size(), std::ceil(end / song->SecondsPerBeat()));
    for (std::size_t beat = 0; beat < beats.size(); ++beat)
        ASSERT_NEAR(beats[beat], beat, anUpdate);
    EXPECT_GT(bars.size(), 40u);
    for (std::size_t bar = 0; bar < bars.size(); ++bar)
        ASSERT_NEAR(bars[bar], 4 * bar, anUpdate);
    EXPECT_GT(kicks.size(), 100u);
    // The remainder is the signed distance to the nearest quarter of a beat: 1.27 gives 0.02 and
    // 1.24 gives -0.01, so early and late kicks are judged alike.
    for (const double kick : kicks)
        ASSERT_LT(std::abs(std::remainder(kick, 0.25)), anUpdate) << kick;

    clock->StopMusic(0);
    Step();
    EXPECT_EQ(clock->PlaybackTime(), 0);
    EXPECT_GT(SoundPosition(), end) << "The rest of the song sounds on";
    // Long enough for the remaining half second of sound to run out, which must not complete the
    // song a second time.
    RunFor(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(loops, 0);
}

TEST_F(SongClockTest, CompletesOnceWhenTheSoundEndsBeforeTheClock) {
    Start(song->Song()->GetLength() - 1);
    RunFor(1.1);
    EXPECT_EQ(completions, 1);
    RunFor(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(SongClockTest, NeverStepsBackWhenItsSoundWrapsRoundOrEndsAndCompletesAtTheSoundsEnd) {
    // The end time is the clip's length, also when the item loops.
    const double length = song->Song()->GetLength();
    for (const bool soundLoops : {true, false}) {
        SCOPED_TRACE(soundLoops);
        song->Song()->Loop = soundLoops;
        // The counters are not reset between the rounds, so each round measures from where it
        // began.
        const int completionsBefore = completions;
        const int loopsBefore = loops;
        Start(length - 1);
        double last = clock->PlaybackTime();
        double longestStepBack = 0;
        // The condition also takes the samples: it notes the largest step back and the latest time
        // until completion, so afterwards last is the time at which the song completed.
        ASSERT_TRUE(RunUntil(
            [&] {
                longestStepBack = std::max(longestStepBack, last - clock->PlaybackTime());
                last = clock->PlaybackTime();
                return completions > completionsBefore;
            },
            3));
        EXPECT_EQ(longestStepBack, 0);
        EXPECT_NEAR(last, length, 2 * frameSeconds);
        EXPECT_EQ(loops, loopsBefore + 1);
        RunFor(0.5);
        EXPECT_EQ(completions, completionsBefore + 1);
    }
}

TEST_F(SongClockTest, AReplayAfterCompletionStartsTheSoundAndTheSignalsAtItsStartTime) {
    Start(10, 12);
    RunFor(3);
    ASSERT_EQ(completions, 1);

    std::vector<double> bars;
    // Listening begins after the first run, so the vector holds the bars of the replay alone.
    Record("Bar", bars);
    Start(10);
    RunFor(1);
    EXPECT_EQ(loops, 0);
    EXPECT_THAT(bars, testing::IsEmpty()) << "The next bar starts at 11.6 s";
    EXPECT_NEAR(SoundPosition(), 11, 0.02);
}

TEST_F(SongClockTest, StartsAfreshWhileItsOwnPreviewIsFadingOut) {
    // Leaves a second sound of the same name, from 30 s on, fading while the song starts.
    // Following that one would put the position near 30 instead of 1, and its end must not pass
    // for the song's.
    Provider().Play(song->Song()->NameHash(), 0, 30);
    Step();
    Provider().Stop(song->Song()->NameHash(), 0.5f);
    Start(0);
    RunFor(1);
    EXPECT_EQ(completions, 0);
    EXPECT_NEAR(SoundPosition(), 1, 0.02);
}

TEST_F(SongClockTest, StartsInsideItsClipAndEndsWithTheSoundOnlyOnceThatIsLoaded) {
    const double length = song->Song()->GetLength();
    Start(-5);
    EXPECT_EQ(clock->PlaybackTime(), 0);
    Start(length + 10);
    // A start beyond the clip is moved to a millisecond before its end, so there is still
    // something to play and the song completes at once.
    EXPECT_EQ(clock->PlaybackTime(), static_cast<float>(length - 0.001));
    EXPECT_EQ(clock->ManualSongEnd, length);
    RunFor(1);
    EXPECT_EQ(completions, 1);

    // Without its audio the clip's length cannot limit the end time, and Setup keeps the value
    // that it is given.
    song->UnloadAudioItems();
    clock->Setup(song, sync, 0, length + 100);
    EXPECT_EQ(clock->ManualSongEnd, length + 100);
}

TEST_F(SongClockTest, TakesItsBeatFromTheFirstTierLoopWhenItHasOne) {
    EXPECT_FLOAT_EQ(song->SecondsPerBeat(), 0.48387095f);
    const auto loop = Engine::CreateAsset<AudioItem>();
    loop->Clips = {{MakeClip(8, [](double) { return 0; })}};
    // The loop's beat now takes precedence over the 0.48387 s (124 beats a minute) of the song
    // itself; an eighth is half of the new beat.
    song->TiersWithMidi = {{.audioItem = loop}};
    EXPECT_FLOAT_EQ(song->SecondsPerBeat(), 0.5f);
    EXPECT_FLOAT_EQ(song->GetNoteValueInSeconds(MusicDefinition::NoteValue::Eighth), 0.25f);
}

} // namespace
} // namespace Vornhalt
