#include "engine/ui/graphics/Text.h"
#include "gameplay/hud/PlayerHUD.h"
#include "gameplay/scoring/BattleHandler.h"
#include "input/ButtonPlay.h"
#include "services/profile/LevelScores.h"
#include "services/settings/LocalSettings.h"
#include "support/InputEvents.h"
#include "support/PickupTest.h"
#include "world/walker/Walker.h"

namespace Vornhalt {
namespace {

using enum EntityType;
using Engine::Key;
using Finger = Engine::FingerEvent;

/// What a player takes home from a song.
struct Outcome {
    int score, hits, judged, perfect, highestStreak, tier;
    float boost, percent;
    /// Of the results: the weighed judgements, and the streak as a share of the notes.
    float precision, streakShare;

    bool operator==(const Outcome&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Outcome& o) {
        return out << fmt::format(
                   "score {} hits {} of {} judged, {} perfect, streak {}, tier {}, boost {}, {}%, "
                   "precision {}, streak share {}",
                   o.score, o.hits, o.judged, o.perfect, o.highestStreak, o.tier, o.boost, 100 * o.percent,
                   o.precision, o.streakShare);
    }
};

/// A song of every kind of section and note, at two beats a second, and a player who plays it.
class PlayingASong : public Testing::PickupTest {
public:
    /// The same note in that star set.
    static std::string InSet(std::string note, int set, bool isLast = false) {
        note.resize(note.rfind("/>"));
        return note + fmt::format(R"(><starData SetID="{}" IsLastInSet="{}"/></Note>)", set, isLast);
    }

    // Notes lie a tenth of a second after the beat, so that a full meter asks for the level-up mark
    // four beats after the beat before it: it lands on the first note after that.
    static Chart Song() {
        return {"List, Bounce 7, Freefly 11, List 16",
                InSet(ListNote(2.1, 1), 1) + InSet(ListNote(2.6, 0), 1, true) +     // fills the meter
                    InSet(ListNote(3.1, 0), 2) + InSet(ListNote(3.1, 2), 2, true) + // a chord
                    Hold(3.6, 0.5) +                                                // held for a beat
                    ListNote(4.6, 1) +                                              // level-up: x2
                    Note(5.1, PickupTurnLeft) + ListNote(5.6, 2, 2) +               // fills it again
                    BounceNote(7.6, 0) +                                            // level-up: x3
                    InSet(BounceNote(8.1, 3), 3) + Note(8.6, PickupJump) +          // jumps itself
                    InSet(BounceNote(9.6, 1), 3, true) +                            // fills it again
                    Note(12.6, PickupJump) + // an air note in flight: x4
                    InSet(Note(13.6, PickupAir), 4) + InSet(Note(14.6, PickupAir), 4, true)};
    }

    // Each hit is perfect and pays 12 times the tier's multiplier, also the level-up note that raises it:
    //   x1: 2.1, 2.6, the chord at 3.1 (two notes), the hold's head at 3.6     5 x 12 =  60
    //       the hold: 8 eighths of a beat at 2, and a bonus of 1 x 2 x 8 - 16 = 0         16
    //   x2: 4.6, the turn at 5.1, 5.6                                          3 x 24 =  72
    //   x3: 7.6, 8.1, 9.6 (the jump at 8.6 scores nothing)                     3 x 36 = 108
    //   x4: the air notes at 12.6, 13.6, 14.6                                  3 x 48 = 144
    // 400 in all, from 14 hits. The four star sets fill the boost meter by a quarter each. Of the
    // chart's 15 notes only the jump on the road is never judged (the note of a jump's colour in flight is
    // an air note), so nothing is missed: 100 %, and the precision and the streak are those of every judged
    // note.
    static constexpr Outcome perfectRun{.score = 400,
                                        .hits = 14,
                                        .judged = 14,
                                        .perfect = 14,
                                        .highestStreak = 14,
                                        .tier = 3,
                                        .boost = 1,
                                        .percent = 1,
                                        .precision = 1,
                                        .streakShare = 1};

    Outcome Result() const {
        const PlayerScore& score = Score();
        const LevelScores figures = score.CreateLevelScoresWithoutBadge();
        return {score.ScorePoints,
                score.TotalGoodEvents,
                score.TotalPassedEvents,
                score.perfectCount,
                score.HighestStreak,
                score.ScoreTier.CurrentLevel,
                player->battleHandler->Boost(),
                score.Percent(),
                figures.notePerfectionPercent,
                figures.streakPercent};
    }

    /// What a player does with the song, by touch or by keys.
    class Hands {
    public:
        explicit Hands(PlayingASong& test) : test(test) {}
        virtual ~Hands() = default;
        /// Also a chord, which takes two fingers at once.
        virtual void Tap(std::initializer_list<int> lanes) = 0;
        virtual void Press(int lane) = 0;
        virtual void Lift() = 0;
        virtual void TurnLeft() = 0;
        /// Steers in flight, each coordinate from -1 to 1; (0, 0) lets go.
        virtual void Steer(glm::vec2 direction) = 0;

    protected:
        PlayingASong& test;
    };

    void Play(Hands& hands) {
        const auto tap = [&](double time, std::initializer_list<int> lanes) {
            RunUpTo(time);
            hands.Tap(lanes);
        };
        tap(2.1, {1});
        tap(2.6, {0});
        tap(3.1, {0, 2});
        RunUpTo(3.6);
        hands.Press(1);
        RunUpTo(4.3);
        hands.Lift();
        tap(4.6, {1});
        RunUpTo(5.1);
        hands.TurnLeft();
        // The turn took the ship a face to the left, where the next note waits.
        EXPECT_EQ(player->walker->rotationLane, 2);
        tap(5.6, {2});

        tap(7.6, {0});
        tap(8.1, {3});
        tap(9.6, {1});

        // The air notes fly in the middle of the corridor, out of reach of a ship that is not steered.
        RunUpTo(11.5);
        EXPECT_GT(glm::distance(Steering().FlightTarget(NoteAt(12.6)), Steering().shipTargetLocalPosition),
                  6);
        for (const double time : {12.6, 13.6, 14.6})
            FlyThrough(hands, time);
        hands.Steer({0, 0});
        PlayUntil(17);
    }

    /// Steers towards the note until it is taken.
    void FlyThrough(Hands& hands, double time) {
        while (!NoteAt(time).isScored) {
            const glm::vec2 off = Steering().FlightTarget(NoteAt(time)) - Steering().shipTargetLocalPosition;
            hands.Steer(glm::clamp(off / 2.f, -1.f, 1.f));
        }
    }

    class Touches final : public Hands {
    public:
        using Hands::Hands;

        void Tap(std::initializer_list<int> lanes) override {
            for (const int lane : lanes)
                test.host.Send(Finger{lane, Finger::Kind::Down, test.Mark(lane)});
            test.Step();
            for (const int lane : lanes)
                test.host.Send(Finger{lane, Finger::Kind::Up, test.Mark(lane)});
            test.Step();
        }

        void Press(int lane) override { test.FingerDown(test.Mark(lane)); }
        void Lift() override { test.FingerUp(); }

        // Put down where no note lies, then a swipe that goes on long enough to steer.
        void TurnLeft() override {
            test.FingerDown(swipeFrom);
            test.FingerTo(swipeFrom + glm::vec2(-2 * swipe, 0));
            test.RunFor(0.1);
            test.FingerUp();
        }

        void Steer(glm::vec2 direction) override {
            if (direction == glm::vec2(0)) {
                if (std::exchange(isSteering, false))
                    test.FingerUp();
                else
                    test.Step();
                return;
            }
            if (!std::exchange(isSteering, true))
                test.FingerDown(swipeFrom);
            test.FingerTo(swipeFrom + direction * fullDeflection);
        }

    private:
        static constexpr float swipe = 70;
        static constexpr float fullDeflection = 200;
        const glm::vec2 swipeFrom{640, 500};
        bool isSteering = false;
    };

    class Keys final : public Hands {
    public:
        explicit Keys(PlayingASong& test) : Hands(test) { ButtonPlay::Force(); }

        void Tap(std::initializer_list<int> lanes) override {
            for (const int lane : lanes)
                test.host.Send(Testing::Press(KeyOf(lane)));
            test.Step();
            for (const int lane : lanes)
                test.host.Send(Testing::Release(KeyOf(lane)));
            test.Step();
        }

        void Press(int) override { Testing::Play(test, Testing::Press(Key::Space)); }
        void Lift() override { Testing::Play(test, Testing::Release(Key::Space)); }

        void TurnLeft() override {
            Testing::Play(test, Testing::Press(Key::LeftArrow));
            test.RunFor(0.1);
            Testing::Play(test, Testing::Release(Key::LeftArrow));
        }

        // Arrows are all or nothing: each is held while the ship is clearly off that way.
        void Steer(glm::vec2 direction) override {
            constexpr float deadZone = 0.25f;
            const std::pair<Key, bool> arrows[] = {{Key::RightArrow, direction.x > deadZone},
                                                   {Key::LeftArrow, direction.x < -deadZone},
                                                   {Key::UpArrow, direction.y > deadZone},
                                                   {Key::DownArrow, direction.y < -deadZone}};
            for (const auto& [key, isDown] : arrows)
                if (held.contains(key) != isDown) {
                    test.host.Send(isDown ? Testing::Press(key) : Testing::Release(key));
                    if (isDown)
                        held.insert(key);
                    else
                        held.erase(key);
                }
            test.Step();
        }

    private:
        /// The keys of the lanes, which are also those of the tunnel's faces.
        static Key KeyOf(int lane) { return std::array{Key::A, Key::S, Key::D, Key::F}.at(lane); }

        std::set<Key> held;
    };
};

TEST_F(PlayingASong, ByTouchEarnsTheScoreWorkedOutByHandAndTheSameAgainInAReplay) {
    Start(Song());
    Touches fingers(*this);
    Play(fingers);
    EXPECT_EQ(Result(), perfectRun);

    Replay();
    Play(fingers);
    EXPECT_EQ(Result(), perfectRun);
}

TEST_F(PlayingASong, ByKeysEarnsTheSame) {
    Start(Song());
    Keys keys(*this);
    Play(keys);
    EXPECT_EQ(Result(), perfectRun);
}

TEST_F(PlayingASong, LeftAloneMissesEveryNoteAlsoWithALongVideoLatency) {
    for (const bool hasLatency : {false, true}) {
        SCOPED_TRACE(hasLatency ? "late screen" : "no latency");
        LocalSettings::Instance().audioProfile = hasLatency;
        Start(Song());
        PlayUntil(17.5);
        EXPECT_EQ(std::tuple(Score().TotalPassedEvents, Score().TotalGoodEvents, Score().ScorePoints),
                  std::tuple(14, 0, 0));
        EXPECT_EQ(player->battleHandler->Boost(), 0);
    }
}

TEST_F(PlayingASong, LateTapsEarnEachJudgement) {
    const struct {
        double late;
        std::string_view text;
        int points;
    } taps[] = {
        {0.01, "PERFECT", 12}, {0.065, "GREAT", 8}, {0.095, "GOOD", 8}, {0.125, "OK", 8}, {0.2, "MISS", 0}};
    Chart chart;
    for (int i = 0; i < std::ssize(taps); ++i)
        chart.notes += ListNote(2 + i, 1);
    Start(chart);

    const Engine::Text& verdict =
        *player->playerHUD->Transform().Find("Lane1/*/TextFeedback")->Owner().GetComponent<Engine::Text>();
    for (int i = 0; i < std::ssize(taps); ++i) {
        const int before = Score().ScorePoints;
        RunUpTo(2 + i + taps[i].late);
        FingerDown(Mark(1));
        FingerUp();
        EXPECT_EQ(verdict.String(), taps[i].text);
        EXPECT_EQ(Score().ScorePoints - before, taps[i].points) << taps[i].text;
    }
    EXPECT_EQ(std::tuple(Score().perfectCount, Score().greatCount, Score().goodCount, Score().okCount),
              std::tuple(1, 1, 1, 1));
    EXPECT_EQ(std::tuple(Score().TotalGoodEvents, Score().TotalPassedEvents, Score().CurrentPickupStreak),
              std::tuple(4, 5, 0));
}

// A phone that draws five frames a second still judges each touch by the update of its own moment: the frame
// is split into updates of a fiftieth of a second, and a tap a tenth of a second into it is on time, not 80
// ms late as in the frame's first update, nor 100 ms early as at its end.
TEST_F(PlayingASong, JudgesTouchesOfASlowFrameAtTheirOwnMoment) {
    constexpr double slowFrame = 0.2;
    constexpr double intoFrame = 0.1;
    Chart chart;
    for (const double time : {2.0, 3.0, 4.0})
        chart.notes += ListNote(time, 1);
    Start(chart);
    for (const double time : {2.0, 3.0, 4.0}) {
        RunUpTo(time - intoFrame);
        const double delay = time - clock->PlaybackTime();
        host.Send(Finger{1, Finger::Kind::Down, Mark(1)}, delay);
        host.Send(Finger{1, Finger::Kind::Up, Mark(1)}, delay + 0.05);
        Step(1, slowFrame);
        EXPECT_TRUE(NoteAt(time).isScored) << time;
    }
    EXPECT_EQ(std::tuple(Score().perfectCount, Score().TotalGoodEvents, Score().TotalPassedEvents),
              std::tuple(3, 3, 3));
}

} // namespace
} // namespace Vornhalt
