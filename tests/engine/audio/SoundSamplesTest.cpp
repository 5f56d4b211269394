#include "engine/audio/SoundSamples.h"
#include "support/SoundTest.h"

#include <future>

namespace {

using namespace Engine;
using Testing::SoundTest;

constexpr int rate = SoundTest::rate;
/// Longer than what a streamed sound keeps, with a last block that is not full.
constexpr std::int64_t longFrames = 3 * SoundSamples::mostResidentBlocks * SoundSamples::blockFrames + 300;

/// A different value at nearly every frame, so that a block in the wrong place shows.
float ValueAt(std::int64_t frame) {
    return static_cast<float>((frame * 7919 % 65521) / 65521.0 - 0.5);
}

class Numbered final : public SoundReader {
public:
    SoundFormat Format() const override { return {1, rate, longFrames}; }
    bool Read(std::int64_t firstFrame, std::span<float> samples) override {
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = ValueAt(firstFrame + static_cast<std::int64_t>(i));
        return true;
    }
};

/// Plays like the mixing thread: decodes a buffer's frames, then reads them.
::testing::AssertionResult Plays(SoundSamples& samples, std::int64_t from, std::int64_t frames) {
    constexpr std::int64_t bufferFrames = 1000;
    for (std::int64_t first = from; first < from + frames; first += bufferFrames) {
        samples.Decode(first, bufferFrames);
        const SoundSamples::Reading reading(samples);
        for (std::int64_t frame = first; frame < first + bufferFrames; ++frame) {
            const std::int16_t* at = samples.At(frame % longFrames);
            const std::int16_t expected = SoundSamples::Quantise(ValueAt(frame % longFrames));
            if (!at || *at != expected)
                return ::testing::AssertionFailure() << "frame " << frame << " from " << from;
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(SoundSamples, AStreamedSoundGivesTheSamplesOfTheWholeAcrossALoopAndAfterSeeks) {
    SoundSamples samples(std::make_unique<Numbered>());
    ASSERT_TRUE(samples.IsStreamed());
    EXPECT_EQ(samples.ResidentFrames(), SoundSamples::mostResidentBlocks * SoundSamples::blockFrames);
    // Through the loop, then seeks far forward, back to the start and into blocks that were let go.
    const std::int64_t seeks[] = {longFrames - 20000, longFrames / 2 + 17, 0, longFrames - 300, 5000};
    for (const std::int64_t from : seeks)
        EXPECT_TRUE(Plays(samples, from, 40000));
    // What was played a few seconds ago is still there for a voice that trails behind.
    samples.Decode(400000, 1);
    samples.Decode(400000 + 2 * rate, 1);
    const SoundSamples::Reading reading(samples);
    EXPECT_NE(samples.At(400000), nullptr);
}

TEST(SoundSamples, ABlockThatIsBeingReadIsNotLetGo) {
    SoundSamples samples(std::make_unique<Numbered>());
    ASSERT_TRUE(Plays(samples, 0, samples.ResidentFrames()));
    std::future<void> decoded;
    {
        const SoundSamples::Reading reading(samples);
        const std::int16_t* first = samples.At(0);
        // Needs room, and the first block is the one furthest from it.
        decoded = std::async(std::launch::async, [&] { samples.Decode(samples.ResidentFrames() * 2, 1); });
        EXPECT_EQ(decoded.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
        EXPECT_EQ(*first, SoundSamples::Quantise(ValueAt(0)));
    }
    decoded.get();
    EXPECT_TRUE(Plays(samples, samples.ResidentFrames() * 2, 1000));
}

TEST(SoundSamples, TheBackgroundKeepsAheadOfAStreamedSound) {
    SoundSamples samples(std::make_unique<Numbered>());
    samples.DecodeInBackground();
    const std::int64_t from = longFrames - 100000;
    samples.Decode(from, 1);
    const std::int64_t lastAhead = from + (SoundSamples::blocksAhead - 2) * SoundSamples::blockFrames;
    // The last may be there before the others: the background began at the start, where they wrap round.
    const auto isAllAhead = [&] {
        for (std::int64_t frame = from; frame < lastAhead; frame += SoundSamples::blockFrames)
            if (!samples.At(frame % longFrames))
                return false;
        return true;
    };
    for (int wait = 0; wait < 500; ++wait) {
        const SoundSamples::Reading reading(samples);
        if (isAllAhead())
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const SoundSamples::Reading reading(samples);
    for (std::int64_t frame = from; frame < lastAhead; frame += 997) {
        ASSERT_NE(samples.At(frame % longFrames), nullptr) << frame;
        ASSERT_EQ(*samples.At(frame % longFrames), SoundSamples::Quantise(ValueAt(frame % longFrames)))
            << frame;
    }
}

class StreamedClips : public SoundTest {};

TEST_F(StreamedClips, AClipThatPlaysIsReadWholeAndHeardAsItIs) {
    std::vector<float> values(longFrames);
    for (std::int64_t frame = 0; frame < longFrames; ++frame)
        values[frame] = ValueAt(frame);
    const auto clip = CreateAsset<AudioClip>();
    clip->SetSamples(values, 1, rate);
    const auto source = SourceOf(clip);
    source->loop = true;
    source->Play();
    source->SetPosition(clip->Length() - 0.1);
    RunFor(0.1);
    std::vector<float> read(longFrames);
    EXPECT_TRUE(clip->ReadSamples(read));
    RunFor(0.1);

    for (std::int64_t frame = 0; frame < longFrames; ++frame)
        ASSERT_EQ(read[frame], SoundSamples::Quantise(values[frame]) / SoundSamples::fullScale) << frame;
    // Heard across the loop, with the reading in between.
    for (int frame = 200; frame < 0.2 * rate; ++frame)
        ASSERT_NEAR(HeardAt(1.0 * frame / rate).left, read[(longFrames - rate / 10 + frame) % longFrames],
                    1e-4)
            << frame;
}

} // namespace
