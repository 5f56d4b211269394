/*
 * Records button and axis readings from a simulated run, turns them into text and plays them back
 * by frame number. The recorder keeps what it is asked for, so a frame has to be queried while it
 * is current. The text tests fix the format and require that refused input leaves the data as it
 * was.
 */
#include "engine/core/Time.h"
#include "input/replay/InputRecording.h"
#include "support/InputTest.h"

namespace Vornhalt::Replay {
namespace {

using Engine::Key;
using Testing::Press;
using Testing::Release;

class ReplayTest : public Testing::InputTest {};

TEST_F(ReplayTest, RecordsTheKeysOfARealRunAndPlaysThemBackFrameByFrame) {
    InputRecorder recorder;
    // The first Play below advances a frame before the recorder is asked, so the recording starts
    // one frame from now.
    const int first = Engine::Time::Frame() + 1;
    const auto frame = [&] {
        // Asking is what records: the results are dropped, but a reading not asked for in this
        // frame would be missing from the playback.
        recorder.GetButton("UI_Ok");
        recorder.GetButtonDown("UI_Ok");
        recorder.GetButtonUp("UI_Ok");
        recorder.GetAxis("UI_Ok");
    };
    // The key is pressed in two frames running, so the playback must show down in the first of
    // them only, while held stays true in both.
    for (const bool held : {false, true, true, false}) {
        Play(*this, held ? Press(Key::Enter) : Release(Key::Enter));
        frame();
    }

    InputPlayer player;
    player.data.Load(recorder.data.Save());
    EXPECT_TRUE(player.data.IsEqualTo(recorder.data));
    // The last case, first + 9, lies beyond the four recorded frames and must read as released.
    const struct {
        int frame;
        bool held, down, up;
        float axis;
    } cases[] = {{first, false, false, false, 0},
                 {first + 1, true, true, false, 1},
                 {first + 2, true, false, false, 1},
                 {first + 3, false, false, true, 0},
                 {first + 9, false, false, false, 0}};
    for (const auto& [at, held, down, up, axis] : cases) {
        // Static so that the lambda can read it without a capture.
        static int current;
        current = at;
        player.GetFrame = [] { return current; };
        EXPECT_EQ(player.GetButton("UI_Ok"), held) << at;
        EXPECT_EQ(player.GetButtonDown("UI_Ok"), down) << at;
        EXPECT_EQ(player.GetButtonUp("UI_Ok"), up) << at;
        EXPECT_EQ(player.GetAxis("UI_Ok"), axis) << at;
        EXPECT_FALSE(player.GetButton("Never")) << at;
    }
}

TEST(ReplayText, WritesFalseAndZeroAsNothing) {
    InputRecordingData data;
    // Three line breaks part four sections, with the held buttons first and the axes last.
    EXPECT_EQ(data.Save(), "\n\n\n");
    InputRecordingData::SetValue(true, "Jump", data.recordingButton, 4);
    InputRecordingData::SetValue(0.f, "Horizontal", data.recordingAxis, 0);
    InputRecordingData::SetValue(0.5f, "Horizontal", data.recordingAxis, 1);
    InputRecordingData::SetValue(-0.25f, "Horizontal", data.recordingAxis, 2);
    // The position in the list is the frame: the four commas stand for frames 0 to 3, and the 1
    // belongs to frame 4. The axis value 0 at frame 0 is written as nothing.
    EXPECT_EQ(data.Save(), "Jump=,,,,1;\n\n\nHorizontal=,0.5,-0.25;");

    InputRecordingData loaded;
    loaded.Load(data.Save());
    EXPECT_TRUE(loaded.IsEqualTo(data));
    EXPECT_TRUE(InputRecordingData::GetValue("Jump", loaded.recordingButton, 4));
    EXPECT_EQ(InputRecordingData::GetValue("Horizontal", loaded.recordingAxis, 2), -0.25f);

    // The first text has two line breaks where three are needed, and the second names A twice in
    // one section.
    EXPECT_THROW(loaded.Load("A=1;\n\n"), std::invalid_argument);
    EXPECT_THROW(loaded.Load("A=1;A=;\n\n\n"), std::invalid_argument);
    EXPECT_TRUE(loaded.IsEqualTo(data));
}

TEST(ReplayText, RefusesWhatItCouldNotKeepAndLosesNothing) {
    InputRecordingData data;
    InputRecordingData::SetValue(0.5f, "Horizontal", data.recordingAxis, 1);
    const std::string saved = data.Save();
    // Both texts begin with a valid number, so a parser that stopped at the first odd character
    // would accept them as 0.5.
    for (const char* text : {"\n\n\nHorizontal=0.5x;", "\n\n\nHorizontal=,0.5.5;"})
        EXPECT_THROW(data.Load(text), std::invalid_argument) << text;
    EXPECT_THROW(InputRecordingData::SetValue(1.f, "Horizontal", data.recordingAxis, -1), std::out_of_range);
    EXPECT_EQ(data.Save(), saved);
}

} // namespace
} // namespace Vornhalt::Replay
