/*
 * Plays the game's songs through the audio module and compares them with their MIDI scores.
 * LoadMidi has to run before SongWithMidi is asked for its sequence, which stays null when the
 * file cannot be read; the song still loads then, and the log names the file.
 */
#include "support/ShippedSongs.h"
#include "audio/song/MusicDefinition.h"
#include "audio/sync/MidiFeedIterator.h"
#include "support/AudioTest.h"

namespace Vornhalt {
namespace {

/// The game's songs, with a song of one's own beside them, which has no MIDI signals.
class ShippedSongsTest : public Testing::AudioTest {
public:
    ShippedSongsTest() { Testing::AddOwnSong(*this); }
};

TEST_F(ShippedSongsTest, EachCanBePlayedAndPreviewedAndHasTheTempoOfItsScore) {
    LoadModule<AudioModule>();
    for (const std::string_view folder : Testing::shippedSongs) {
        const std::string path = fmt::format("songs/{}/music", folder);
        SCOPED_TRACE(path);
        const auto song = Engine::Assets::Load<MusicDefinition>(path);
        EXPECT_TRUE(Provider().Play(song->Song()->NameHash()));
        EXPECT_TRUE(Provider().Play(song->PreviewClip()->NameHash()));
        song->LoadMidi();
        ASSERT_TRUE(song->SongWithMidi->midiSequence)
            << "a song of the game has the MIDI signals of its score";
        const Modules::MusicSyncModules::MidiFeedIterator feed(*song->SongWithMidi->midiSequence,
                                                               [](const auto&) { return false; });
        // 60 divided by the seconds of a beat is the tempo: 0.5 s a beat makes 120 beats a minute.
        EXPECT_NEAR(60 / song->SecondsPerBeat(), feed.Bpm(), 1e-3);
    }
}

TEST_F(ShippedSongsTest, WithABrokenMidiFilePlaysWithoutSignalsAndNamesTheFile) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, where a plain C string would end after MThd. The header
    // announces six bytes of data, and none follow.
    WriteContent("songs/first-light/signals.mid", "MThd\0\0\0\6"s);
    const auto song = Engine::Assets::Load<MusicDefinition>("songs/first-light/music");
    song->LoadMidi();
    EXPECT_FALSE(song->SongWithMidi->midiSequence);
    EXPECT_THAT(TakeLog(Engine::Log::Level::Error),
                testing::ElementsAre(
                    testing::StartsWith("songs/first-light/signals.mid: The MIDI file is cut short")));
}

} // namespace
} // namespace Vornhalt
