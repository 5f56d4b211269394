/*
 * Writes sound files with libsndfile or makes clips from samples, then checks what is heard, what
 * stays loaded and how faults are reported. Most playing tests go through a source and the
 * recording of the test's sound host; the later ones damage files on purpose and compare the error
 * or the place of the damage. The tone on the left rises all the time, so playing from a wrong
 * place shows as wrong samples.
 */
#include "engine/audio/OggFile.h"
#include "engine/audio/SoundSamples.h"
#include "engine/content/Assets.h"
#include "engine/core/Files.h"
#include "support/SoundTest.h"

#include <sndfile.hh>

namespace {

using namespace Engine;

class Clips : public Testing::SoundTest {
protected:
    /// A rising tone on the left, so that no two places are alike.
    void WriteSound(const std::string& name, int format, int seconds, int channels = 2) const {
        SndfileHandle file((content.Path() / name).c_str(), SFM_WRITE, format, channels, rate);
        // Just the first channel is filled below, so the others stay silent. The buffer is used
        // again for each second, which keeps long sounds cheap to write.
        std::vector<float> second(rate * channels);
        for (int start = 0; start < seconds; ++start) {
            // The phase grows with the square of time, so the pitch rises steadily, from about 64
            // Hz at the start to about 830 Hz after 12 s.
            for (int i = 0; i < rate; ++i)
                second[i * channels] = 0.5 * std::sin(200 * std::pow(1 + start + 1.0 * i / rate, 2));
            file.writef(second.data(), rate);
        }
    }

    static constexpr int ogg = SF_FORMAT_OGG | SF_FORMAT_VORBIS, wav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
};

TEST_F(Clips, ASongPlaysUnloadedFromAnyPlaceToTheSampleAndIsLetGoAfterwards) {
    WriteSound("song.ogg", ogg, 12);
    std::vector<float> whole(2 * 12 * rate);
    // Vorbis does not give back the exact samples that were written, so the comparison is with the
    // decoded file and not with the formula.
    SndfileHandle((content.Path() / "song.ogg").c_str()).read(whole.data(), whole.size());
    const auto clip = Assets::Load<AudioClip>("song");
    EXPECT_EQ(clip->Length(), 12);

    const auto source = SourceOf(clip);
    // The places jump forwards and backwards and come close to both ends, so the song cannot be
    // served by reading straight on.
    for (const double start : {9.3, 10.0, 2.0, 0.1, 5.5, 5.9, 7.0, 11.8}) {
        // With the recording emptied, HeardAt counts from the start of this round, so a frame
        // heard can be matched with the frame at start * rate in the file.
        host.Sound().recording.clear();
        source->Play();
        source->SetPosition(start);
        RunFor(0.15);
        for (int frame = 200; frame < 0.15 * rate; ++frame)
            ASSERT_NEAR(HeardAt(1.0 * frame / rate).left, whole[2 * (std::lround(start * rate) + frame)],
                        1e-4)
                << start;
        EXPECT_NEAR(Heard().right, 0, 0.01);
    }
    // A weak pointer, so that the test does not itself keep alive the samples whose release it
    // waits for.
    const std::weak_ptr<SoundSamples> samples = clip->AcquireSamples();
    source->Stop();
    Step(2);
    EXPECT_TRUE(samples.expired());
    EXPECT_FALSE(clip->IsLoaded());
}

TEST_F(Clips, AVoiceOutlivesItsClipsUnloading) {
    const auto clip = MakeClip(1, [](double) { return 0.25; });
    ASSERT_TRUE(clip->Load());
    SourceOf(clip)->Play();
    Step();
    clip->Unload();
    EXPECT_FALSE(clip->IsLoaded());
    // The clip itself is gone as well, and the voice must go on sounding from samples that it
    // holds on its own.
    DestroyImmediate(clip);
    RunFor(0.5);
    EXPECT_NEAR(Heard().left, 0.25, 1e-4);
}

TEST_F(Clips, SamplesCanBeReadUpToTheEnd) {
    const auto clip = CreateAsset<AudioClip>();
    clip->SetSamples({0.1f, 0.2f, 0.3f, -2}, 2, 8000);
    // Filled with 9 so that the zeros expected past the end must have been written. Reading starts
    // at frame 1, which holds 0.3 and -2; the -2 comes back limited to -1.
    std::vector<float> samples(4, 9);
    EXPECT_TRUE(clip->ReadSamples(samples, 1));
    EXPECT_THAT(samples, testing::Pointwise(testing::FloatNear(1e-4f), {0.3f, -1.0f, 0.0f, 0.0f}));
}

/// Says that it holds a sound of that format, and gives silence.
class SaysFormat final : public SoundReader {
public:
    explicit SaysFormat(SoundFormat format) : format(format) {}
    SoundFormat Format() const override { return format; }
    bool Read(std::int64_t, std::span<float> samples) override {
        std::ranges::fill(samples, 0);
        return true;
    }

private:
    SoundFormat format;
};

TEST_F(Clips, LastAnHourAtMostAtAnyRate) {
    constexpr std::int64_t hour = 3600;
    const struct {
        SoundFormat format;
        const char* refusal;
    } cases[] = {
        {{2, 48000, hour * 48000}, ""},
        {{2, 96000, 40 * 60 * 96000}, ""},
        {{1, 22050, hour * 22050 + 22050},
         "The sound lasts 1 h 0 min 1 s, and the game plays a sound of an hour "
         "at most: cut it to an hour or less"},
        {{2, 48000, 9 * hour * 48000 + 61 * 48000}, "The sound lasts 9 h 1 min 1 s"},
        {{2, 0, 48000}, "The file is damaged: it gives 0 frames a second and a length of 48000 frames"},
        {{2, 48000, std::numeric_limits<std::int64_t>::max()}, "The length of the sound cannot be read"},
        {{2, 48000, -1}, "The file is damaged"},
    };
    for (const auto& [format, refusal] : cases) {
        const auto clip = CreateAsset<AudioClip>();
        const auto open = [format] { return std::make_unique<SaysFormat>(format); };
        // An empty text marks a format that must be accepted.
        if (*refusal)
            EXPECT_THAT([&] { clip->SetSource(open); },
                        testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(refusal)));
        else
            EXPECT_NO_THROW(clip->SetSource(open)) << format.frameCount;
    }
}

TEST_F(Clips, FaultyFilesGiveErrors) {
    WriteContent("text.ogg", "OggS, but no more than that");
    WriteSound("surround.wav", wav, 1, 6);
    EXPECT_THROW(Assets::Load<AudioClip>("text"), ContentError);
    EXPECT_THROW(Assets::Load<AudioClip>("surround"), ContentError);

    WriteSound("cut.wav", wav, 1);
    const auto source = SourceOf(Assets::Load<AudioClip>("cut"));
    source->Play();
    // The file shrinks while it is playing. A stereo frame of 16 bits takes 4 bytes, so about
    // 12500 frames are left although the header still promises a full second. The rest is heard as
    // silence and logged as one error.
    std::filesystem::resize_file(content.Path() / "cut.wav", 50000);
    RunFor(0.9);
    EXPECT_EQ(Heard().left, 0);
    source->Stop();
    source->Clip()->Unload();
    Step(2);
    // Loading anew compares the file with what the clip knew of it, fails without throwing and
    // logs the second error.
    EXPECT_FALSE(source->Clip()->Load());
    EXPECT_THAT(TakeLog(Log::Level::Error), testing::ElementsAre("The sound \"cut.wav\" is damaged",
                                                                 testing::HasSubstr("It has changed")));
}

// Of a sound of 12 s, bytes spoilt from the middle of the file on, a file cut off there, and a page left out
// there: the damage is told to the page, of which this sound has one every 1.2 s or so.
TEST_F(Clips, AnOggFileTellsWhereItIsFirstDamaged) {
    // Slack of a little more than one page, since damage can be told no more finely than that.
    constexpr double pageSeconds = 1.5;
    WriteSound("whole.ogg", ogg, 12);
    const std::string whole = ReadFile(content.Path() / "whole.ogg");
    const std::size_t middle = whole.size() / 2;
    // Each Ogg page begins with "OggS", so this finds the first page that starts after the middle,
    // and the next line the one after it. Leaving out what lies between removes one whole page and
    // keeps its neighbours intact.
    const std::size_t nextPage = whole.find("OggS", middle);
    const std::size_t pageAfter = whole.find("OggS", nextPage + 1);
    ASSERT_NE(pageAfter, std::string::npos);
    std::string spoilt = whole;
    std::fill_n(spoilt.begin() + middle, 600, 'x');
    const struct {
        const char* name;
        std::string bytes;
        std::optional<double> damagedAfter;
    } cases[] = {
        {"whole.ogg", whole, std::nullopt},
        {"spoilt.ogg", spoilt, 6},
        {"cut.ogg", whole.substr(0, middle), 6},
        {"gap.ogg", whole.substr(0, nextPage) + whole.substr(pageAfter), 6},
    };
    for (const auto& [name, bytes, damagedAfter] : cases) {
        WriteContent(name, bytes);
        const std::optional<double> damage = OggFile::FindDamage(content.Path() / name);
        ASSERT_EQ(damage.has_value(), damagedAfter.has_value()) << name;
        if (damage) {
            EXPECT_NEAR(*damage, *damagedAfter, pageSeconds) << name;
        }
    }
    // The headers of the spoilt file are whole, so it loads without an error; its damage is told
    // when asked for.
    EXPECT_EQ(Assets::Load<AudioClip>("spoilt")->FindDamage(),
              OggFile::FindDamage(content.Path() / "spoilt.ogg"));
    WriteSound("song.wav", wav, 1);
    EXPECT_EQ(Assets::Load<AudioClip>("song")->FindDamage(), std::nullopt);
}

TEST_F(Clips, AnOggFileWhoseHeadersAreDamagedIsRefusedBeforeItIsRead) {
    WriteSound("song.ogg", ogg, 1);
    std::string bytes = ReadFile(content.Path() / "song.ogg");
    // The third Vorbis header, the one with the decoder's setup, starts with the byte 5 and the
    // word "vorbis". Cutting or spoiling the file there leaves the first header readable.
    const std::size_t setup = bytes.find("\x05vorbis");
    // The search starts at 1 to pass over the mark of the first page at 0.
    const std::size_t secondPage = bytes.find("OggS", 1);
    ASSERT_NE(setup, std::string::npos);
    const struct {
        const char* name;
        std::string bytes;
        const char* refusal;
    } cases[] = {
        {"cut.ogg", bytes.substr(0, secondPage), "where its headers are cut off"},
        {"torn.ogg", bytes.substr(0, setup), "in its headers"},
        {"short.ogg", bytes.substr(0, bytes.size() - 100),
         "The length of the sound cannot be read, as when its "
         "file has been cut off"},
        {"spoilt.ogg", bytes.substr(0, setup) + std::string(64, 'x') + bytes.substr(setup + 64),
         "in its headers"},
        {"first.ogg", bytes.substr(0, 40), "in its first page"},
    };
    for (const auto& [name, written, refusal] : cases) {
        WriteContent(name, written);
        // Assets are named without their extension, but the message must give the full file name
        // as well as the reason.
        EXPECT_THAT([&] { Assets::Load<AudioClip>(std::filesystem::path(name).stem().string()); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::HasSubstr(name), testing::HasSubstr(refusal))));
    }
}

} // namespace
