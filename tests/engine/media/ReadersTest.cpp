/*
 * Checks the readers of MIDI files and SRT subtitles, on good input and on faulty input. The MIDI
 * bytes are put together by Chunk, and the same two-track file serves as the good example and, cut
 * at each possible length, as a series of broken ones. Faults have to surface as a MediaError
 * whose message names the trouble.
 */
#include "engine/content/Assets.h"
#include "engine/content/TextAsset.h"
#include "engine/media/MediaError.h"
#include "engine/media/MidiSequence.h"
#include "engine/media/Subtitles.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Builds a chunk as MIDI files have it: four letters, a big-endian length of four bytes, then the
// data. Just the lowest byte of the length is filled in, so the data must stay under 256 bytes.
std::string Chunk(std::string_view type, const std::string& data) {
    return std::string(type) + "\0\0\0"s + static_cast<char>(data.size()) + data;
}

// Promises one track but holds none; the faulty cases append theirs.
const std::string oneTrackHeader = Chunk("MThd", "\0\0\0\1\0\x60"s);

const std::string twoTracks = Chunk("MThd", "\0\1\0\2\x01\xE0"s) +
                              Chunk("MTrk", "\0\xFF\x51\3\x07\xA1\x20"
                                            "\x83\x60\x92\x3C\x64"
                                            "\x10\x3C\0"
                                            "\0\xF0\2\x7E\xF7"
                                            "\1\xB3\7\x7F"
                                            "\0\xFF\x2F\0"s) +
                              Chunk("Junk", "?") +
                              Chunk("MTrk", "\0\xC1\5"
                                            "\2\xE1\1\x40"s);

using MidiTest = Testing::EngineTest;

TEST_F(MidiTest, ReadsTracksWithRunningStatusAndTempo) {
    using enum MidiEvent::Kind;
    // Going by way of a content file also shows that the asset keeps the bytes as they are, zeros
    // included.
    WriteContent("song.mid", twoTracks);
    const MidiSequence song = MidiSequence::Parse(Assets::Load<TextAsset>("song")->bytes);
    EXPECT_EQ(song.division, 480);
    // The first number counts ticks since the event before, not since the start. The second note
    // leaves out its status byte and takes over that of the first. Its velocity of 0 leaves it a
    // NoteOn here.
    const std::vector<MidiEvent> first{{0, Tempo, 0, 0x51, 500'000},  {480, NoteOn, 2, 60, 100},
                                       {16, NoteOn, 2, 60, 0},        {0, SystemExclusive},
                                       {1, ControlChange, 3, 7, 127}, {0, OtherMeta, 0, 0x2F}};
    const std::vector<MidiEvent> second{{0, ProgramChange, 1, 0, 5}, {2, PitchBend, 1, 0, 8193}};
    // The chunk of unknown type between the two tracks is passed over and does not count as a
    // track.
    EXPECT_THAT(song.tracks, ElementsAre(first, second));
}

TEST_F(MidiTest, SaysWhatIsWrongWithAFile) {
    // Each message is a fragment that the thrown text has to contain, so a file refused for
    // another reason fails the test.
    const struct {
        std::string bytes, message;
    } cases[] = {
        {"RIFF and more", "no header"},
        {Chunk("MThd", "\0\2\0\1\0\x60"s), "format"},
        {Chunk("MThd", "\0\0\0\0\0\x60"s), "no track"},
        {Chunk("MThd", "\0\0\0\1\0\0"s), "ticks"},
        {Chunk("MThd", "\0\0\0\1\xE7\x28"s), "ticks"},
        {oneTrackHeader + "MTrk\xFF\xFF\xFF\xFF", "cut short"},
        {oneTrackHeader + Chunk("MTrk", "\0\x3C\x64"s), "valid status"},
        {oneTrackHeader + Chunk("MTrk", "\0\x90\x3C\x90"s), "middle of an event"},
        {oneTrackHeader + Chunk("MTrk", "\xFF\xFF\xFF\xFF\x7F"s), "too long"},
        {oneTrackHeader + Chunk("MTrk", "\0\xFF\x51\3\0\0\0"s), "tempo"},
    };
    for (const auto& faulty : cases)
        EXPECT_THAT([&] { MidiSequence::Parse(faulty.bytes); },
                    ThrowsMessage<MediaError>(HasSubstr(faulty.message)));
    // Even a cut that falls between two chunks has to throw, since the header has promised two
    // tracks.
    for (std::size_t size = 0; size < twoTracks.size(); ++size)
        EXPECT_THROW(MidiSequence::Parse(twoTracks.substr(0, size)), MediaError) << size;
}

TEST(Srt, ReadsItemsWhateverTheLineEnds) {
    // One text mixes a byte order mark, both kinds of line end, a comma and a dot before the
    // milliseconds, coordinates after the times, spare blank lines and a last line without an end.
    // 01:02:03,004 is 3723 s and 4 ms, so 3723004. The closing "42" is text, not the number of
    // another item.
    EXPECT_THAT(
        ParseSrt("\xEF\xBB\xBF"
                 "1\r\n00:00:01,500 --> 01:02:03,004 X1:40\r\nTwo\r\nlines\r\n\r\n\r\n"
                 "00:00:04.000-->00:00:05.000\n42"),
        ElementsAre(SubtitleItem{1500, 3'723'004, {"Two", "lines"}}, SubtitleItem{4000, 5000, {"42"}}));
    // An empty text is a file without items, not an error.
    EXPECT_THAT(ParseSrt(""), ElementsAre());
}

TEST(Srt, NamesTheFaultyLine) {
    for (const std::string times : {"", "Hello", "00:00:01,000 -->", "00:00:01,000 --> 00:61:00,000",
                                    "00:00:01,5 --> 00:00:02,000", "999999:00:00,000 --> 00:00:02,000"})
        EXPECT_THAT([&] { ParseSrt("1\n" + times + "\nText"); },
                    ThrowsMessage<MediaError>(HasSubstr("Line 2")))
            << times;
    EXPECT_THROW(ParseSrt("1"), MediaError);
}

} // namespace
