/*
 * Plays a short film generated by the ffmpeg program and checks picture, sound and end of playback
 * together. SetUp writes the film, loads an object whose video player shows it on its own
 * renderer, and counts the reachedEnd events. The tests advance the engine by updates, then look
 * at the colour of chosen rows and the loudness of what the simulated sound device recorded.
 */
#include "engine/media/VideoPlayer.h"

#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/media/VideoFile.h"
#include "engine/render/material/Material.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/render/texture/Texture.h"
#include "support/SoundTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

class VideoPlayerTest : public Testing::SoundTest, public Tracked {
public:
    /// Makes a second of video: a red upper half on blue, after half a second all green, with a mono tone.
    void SetUp() override {
        // On a CI machine the test is not skipped, so a build there without FFmpeg fails visibly.
        if (!VideoFile::IsSupported() && !std::getenv("CI"))
            GTEST_SKIP() << "Built without FFmpeg";
        const std::string command = fmt::format(
            "ffmpeg -nostdin -v error -f lavfi -i \"color=blue:34x32:10:1,drawbox=h=16:c=red:t=fill,"
            "drawbox=c=lime:t=fill:enable='gte(t,0.5)'\" -f lavfi -i "
            "'aevalsrc=0.5*sin(2*PI*440*t):s=22050:d=1' "
            "-bf 2 -movflags faststart '{}'",
            film.string());
        ASSERT_EQ(std::system(command.c_str()), 0);
        player = LoadObjects(
                     R"(<Object name="Screen"><MeshRenderer/><VideoPlayer clip="film" target="."/></Object>)")
                     ->GetComponent<VideoPlayer>();
        player->reachedEnd.Add(this, [this] { ++ends; });
    }

    /// The one channel that is bright in the last pixel of a row, as "r", "g" or "b".
    std::string ColorOfRow(int row) const {
        // Four bytes a pixel and 34 pixels a row: row 31 ends at byte 4 * (34 * 31 + 33) = 4348.
        // Taking the last pixel of a row reveals rows copied with a wrong length.
        const auto pixel = player->Picture()->EditPixels().subspan(4 * (34 * row + 33), 3);
        std::string bright;
        for (int channel = 0; channel < 3; ++channel)
            if (pixel[channel] > 200)
                bright += "rgb"[channel];
        return bright;
    }

    // Forgets what was recorded before, so the peak is that of the coming 0.1 s, on the right
    // channel.
    float LoudestOfNextTenth() {
        host.Sound().recording.clear();
        RunFor(0.1);
        return std::ranges::max(host.Sound().recording, {}, &StereoFrame::right).right;
    }

    const std::filesystem::path film = content.Path() / "film.mp4";
    Ref<VideoPlayer> player;
    int ends = 0;
};

TEST_F(VideoPlayerTest, ShowsAndSoundsEachMomentThenEndsOnce) {
    // With game time standing still, the film has to run on regardless.
    Time::SetScale(0);
    ASSERT_TRUE(player->Play());
    EXPECT_EQ(player->target->SharedMaterial()->MainTexture(), player->Picture());
    EXPECT_EQ(player->Picture()->Size(), glm::ivec2(34, 32));
    // Row 0 is the bottom of the picture, hence blue before red.
    EXPECT_EQ(ColorOfRow(0) + ColorOfRow(31), "br");

    Step(6);
    const float loud = LoudestOfNextTenth();
    // Equal power for each side scales the amplitude of 0.5 by the root of one half, to about
    // 0.354.
    EXPECT_NEAR(loud, 0.5 * std::sqrt(0.5), 0.04) << "half of its power on each side";
    player->volume = 0.5f;
    Step(6);
    EXPECT_NEAR(LoudestOfNextTenth(), loud / 2, 0.02);
    Step(5);
    // 6 + 6 + 6 + 6 + 5 updates, with six to each tenth of a second: about 0.48 s, just before the
    // film turns green at 0.5 s. Two more updates take it past that.
    EXPECT_NEAR(player->Time(), 29 * frameSeconds, 1e-6);
    EXPECT_EQ(ColorOfRow(0), "b");
    Step(2);
    EXPECT_EQ(ColorOfRow(0), "g");

    RunFor(1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(LoudestOfNextTenth(), 0);
}

TEST_F(VideoPlayerTest, LoopsUntilItIsDeactivated) {
    player->clip = nullptr;
    player->url = film.string();
    player->loop = true;
    player->Play();
    RunFor(2.3);
    // Two full rounds of one second each, then 0.3 s into the third, where the lower half is blue
    // again.
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(ColorOfRow(0), "b");
    player->Owner().SetActive(false);
    EXPECT_FALSE(player->IsPlaying());
    // Being deactivated stops the film without counting as reaching its end.
    EXPECT_EQ(ends, 2);
}

TEST_F(VideoPlayerTest, AFileThatCannotBeReadIsLogged) {
    WriteContent("cut.mp4", ReadFile(film).substr(0, 600));
    // This is a playlist in FFmpeg's concat format, and the film that it names does exist. It has
    // to be refused all the same, not followed.
    WriteContent("text.mp4", "ffconcat version 1.0\nfile film.mp4\n");
    player->clip = nullptr;
    for (const char* url : {"cut.mp4", "text.mp4", "missing.mp4"}) {
        player->url = url;
        EXPECT_FALSE(player->Play()) << url;
        // Each failed Play logs exactly one error, and that names the file.
        EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(HasSubstr(url)));
    }
}

} // namespace
