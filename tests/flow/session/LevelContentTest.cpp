/*
 * Breaks a copy of one of the game's levels, lets the engine read the whole catalogue, and checks
 * what the log says and whether the copy was taken. CopyAgain puts the level and its chart into
 * two Edits, a test changes their text in memory, and ReadCatalogue writes both out and loads the
 * catalogue. The log names the file and line of a fault, so the line that a change hands back must
 * fit the text as it is finally written. A test that reads more than once clears gameLevels and
 * calls Restart in between.
 */
#include "engine/content/Assets.h"
#include "engine/core/Files.h"
#include "flow/session/LevelCollectionModule.h"
#include "gameplay/chart/ModesInTimeContainer.h"
#include "support/EngineTest.h"

#include <functional>
#include <regex>

namespace Vornhalt::Modules::LevelCollectionModules {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Tovrask::LevelDefinition;

/// The text of a game file in which one pattern is replaced, and the line where the first match began.
struct Edit {
    std::string text;

    int Replace(const std::string& pattern, const std::string& replacement) {
        std::smatch found;
        if (!std::regex_search(text, found, std::regex(pattern))) {
            ADD_FAILURE() << "The game's file has no " << pattern;
            return 0;
        }
        // Counted before text is assigned, since the position belongs to the old text and the
        // match points into it.
        const int line = LineAt(found.position(0));
        text = found.prefix().str() + found.format(replacement) + found.suffix().str();
        return line;
    }

    /// Replaces all from the start of `from` to the end of `to`.
    void ReplaceSpan(std::string_view from, std::string_view to, std::string_view replacement) {
        const std::size_t start = text.find(from);
        // If `from` is missing, start is npos, and a search from there finds nothing either, so
        // the one check below covers both. Both ends are plain text, not patterns.
        const std::size_t end = text.find(to, start);
        ASSERT_NE(end, std::string::npos) << from;
        text.replace(start, end + to.size() - start, replacement);
    }

    int LineAt(std::ptrdiff_t position) const {
        return 1 + static_cast<int>(std::count(text.begin(), text.begin() + position, '\n'));
    }
};

/// A copy of a game level with a chart of its own, "levels/zz-copy", which is read after the game's levels.
/// A test breaks the copy and then reads the catalogue.
class BrokenLevel : public Testing::EngineTest {
public:
    static constexpr std::string_view levelFile = "levels/zz-copy.xml";
    static constexpr std::string_view chartFile = "songs/zz-copy/chart.xml";
    /// Read only through the level.
    static constexpr std::string_view musicFile = "songs/zz-copy/tempo.xml";
    BrokenLevel() { CopyAgain(); }

    /// Starts the copy afresh from the game's files.
    void CopyAgain() {
        level.text = Engine::ContentFiles::Read("levels/first-light.xml");
        level.Replace(R"(levelId="first-light")", R"(levelId="zz-copy")");
        level.Replace(R"(highscoreTablePrefix="[0-9]+")", R"(highscoreTablePrefix="99")");
        // The level still names the game's own music; a test that needs a changed song points the
        // level elsewhere itself.
        level.Replace(R"(songs/first-light/chart)", "songs/zz-copy/chart");
        chart.text = Engine::ContentFiles::Read("songs/first-light/chart.xml");
    }

    /// Replaces the first note of Easy, and gives its line and its time.
    std::pair<int, std::string> ReplaceFirstEasyNote(const std::string& replacement) {
        std::smatch found;
        // Group 1 is the note up to the end of its line and group 2 its time, so with one note on
        // a line exactly one is replaced.
        const std::regex note(R"re(<_easy>\s*(<Note time="([0-9.]+)"[^\n]*))re");
        if (!std::regex_search(chart.text, found, note)) {
            ADD_FAILURE() << "Easy has no notes";
            return {};
        }
        // The line of the note itself; the whole match begins earlier, at the opening of _easy.
        const int line = chart.LineAt(found.position(1));
        const std::string time = found[2];
        // `replacement` is a format string known only at run time, in which {0} becomes the old
        // time as it was written; one without {0} brings a time of its own.
        chart.text = chart.text.substr(0, found.position(1)) + fmt::format(fmt::runtime(replacement), time) +
                     chart.text.substr(found.position(1) + found.length(1));
        return {line, time};
    }

    /// Puts notes into Easy before its first note whose whole seconds match `laterSeconds`, a pattern, and
    /// gives the line of the first.
    int InsertIntoEasy(const std::string& notes, const std::string& laterSeconds) {
        // The lazy [\s\S]*? crosses line ends and stops at the first note that fits. With "72" the
        // new notes land before the note at 72.581 s. `notes` passes through format too, so a $ in
        // it would be read as a reference.
        chart.Replace(R"((<_easy>[\s\S]*?)(<Note time=")" + laterSeconds + R"(\.))", "$1" + notes + "$2");
        // No line end is added, so several notes given without one share this line.
        return chart.LineAt(static_cast<std::ptrdiff_t>(chart.text.find(notes)));
    }

    /// Writes the copy and reads the catalogue: the copy's level, unless it was refused.
    Ref<LevelDefinition> ReadCatalogue() {
        WriteContent(copyFile, level.text);
        WriteContent(std::string(chartFile), chart.text);
        const auto catalogue = Engine::Resources::Load<LevelCollectionModule>("LevelCollectionModule");
        Ref<LevelDefinition> copy;
        for (const Ref<LevelDefinition>& each : catalogue->database.GetAll<LevelDefinition>()) {
            gameLevels.push_back(each->levelId);
            if (each->levelId == "zz-copy")
                copy = each;
        }
        std::erase(gameLevels, "zz-copy");
        return copy;
    }

    Edit level, chart;
    /// Where the copy of the level is written.
    std::string copyFile{levelFile};
    std::vector<std::string> gameLevels;
};

TEST_F(BrokenLevel, ALevelAsTheGameHasItIsRead) {
    // The unbroken copy gives no error and no warning, so what the other tests find in the log
    // comes from their own changes.
    EXPECT_TRUE(ReadCatalogue());
    EXPECT_THAT(TakeLog(Engine::Log::Level::Error), IsEmpty());
    EXPECT_THAT(TakeLog(Engine::Log::Level::Warning), IsEmpty());
}

TEST_F(BrokenLevel, IsLeftOutNamingThePlaceAndTheRuleWhileTheOthersGoOn) {
    const struct Case {
        std::string_view what;
        // The file that the log names, which need not be the one that was broken: a list emptied
        // in the chart is told at the place where the level offers that difficulty.
        std::string_view file;
        /// Breaks the level or its chart and gives the line of the fault.
        std::function<int(BrokenLevel&)> breakIt;
        std::string_view message;
    } cases[] = {
        {"a misspelt chunk", levelFile,
         [](BrokenLevel& t) { return t.level.Replace("World0Slalom", "World0Slalm"); },
         R"(There is no chunk "World0Slalm" (the chunks: World0Crest, World0Slalom, World0Sweep, World1Alleys, )"},
        {"a note in the lead-in", chartFile,
         [](BrokenLevel& t) {
             return t.ReplaceFirstEasyNote(R"(<Note time="0.4" type="Pickup" color="70"/>)").first;
         },
         R"(not at 0.4 s (the rule "lead-in" of charts))"},
        {"notes 30 ms apart in one zone", chartFile,
         [](BrokenLevel& t) {
             const auto [line, time] =
                 t.ReplaceFirstEasyNote(R"(<Note time="{0}" type="Pickup" color="70"/>)");
             // $& keeps the note just put in and sets a second one right behind it on the same
             // line, 0.03 s later, so `line` is right for both.
             t.chart.Replace(
                 R"(<Note time=")" + time + R"(" type="Pickup" color="70"/>)",
                 fmt::format(R"($&<Note time="{:.3f}" type="Pickup" color="70"/>)", std::stod(time) + 0.03));
             return line;
         },
         R"(is 0.030 s after the one on line)"},
        {"only offered difficulties without notes", levelFile,
         [](BrokenLevel& t) {
             // The list stays as an empty element, since a missing one breaks the rule "lists"
             // instead. With Hard alone on offer no difficulty is left, so the whole level goes;
             // with others beside it, just Hard is dropped.
             t.chart.ReplaceSpan("<_hard>", "</_hard>", "<_hard/>");
             return t.level.Replace(R"(availableDifficultiesMobile="[^"]*")",
                                    R"(availableDifficultiesMobile="Hard")");
         },
         R"(The level offers Hard, but its chart has no note of Hard from StartTime to EndTime (the rule )"
         R"("offered" of charts))"},
        {"an end after the sound's", chartFile,
         [](BrokenLevel& t) { return t.chart.Replace(R"(EndTime="[0-9.]+")", R"(EndTime="999")"); },
         R"(: EndTime is at 999 s, but must be at least 0.5 s before the end of the sound at 142.355 s (the )"
         R"(rule "end-time" of charts))"},
        {"a missing list", chartFile,
         [](BrokenLevel& t) {
             t.chart.ReplaceSpan("<_hard>", "</_hard>", "");
             // The list is gone and has no line to name, so the log points at its parent. The line
             // is taken after the cut, as the file will have it.
             return t.chart.Replace("<StrumPattern>", "$&");
         },
         R"(but <_hard> is missing; one that the level does not offer may be empty (the rule "lists" of charts))"},
        {"a note at no time", chartFile,
         [](BrokenLevel& t) {
             return t.ReplaceFirstEasyNote(R"(<Note time="nan" type="Pickup" color="70"/>)").first;
         },
         R"("time" must be a number, not "nan")"},
        {"a strum 0.2 s after a pickup of its zone", chartFile,
         [](BrokenLevel& t) {
             const auto [line, time] =
                 t.ReplaceFirstEasyNote(R"(<Note time="{0}" type="Pickup" subLane="Lane1" color="71"/>)");
             t.chart.Replace(R"(<Note time=")" + time + R"(" type="Pickup" subLane="Lane1" color="71"/>)",
                             fmt::format(R"($&<Note time="{:.3f}" subLane="Lane1" type="Strum"/>)",
                                         std::stod(time) + 0.2));
             return line;
         },
         R"(is 0.200 s after the one on line)"},
        {"a pickup under a hold of its zone", chartFile,
         [](BrokenLevel& t) {
             const auto [line, time] =
                 t.ReplaceFirstEasyNote(R"(<Note time="{0}" subLane="Lane2" type="Strum" length="1.5"/>)");
             // The hold lasts 1.5 s and the pickup comes 0.5 s after its start, with 1 s of it
             // still to run.
             t.chart.Replace(R"(length="1.5"/>)", fmt::format(R"($&<Note time="{:.3f}" type="Pickup" )"
                                                              R"(subLane="Lane2" color="72"/>)",
                                                              std::stod(time) + 0.5));
             return line;
         },
         R"(is under the hold from )"},
        {"seventeen notes in a second", chartFile,
         [](BrokenLevel& t) {
             std::string flight;
             // The starts run from 72.30 to 72.46 s, seventeen within 0.16 s. The first is 2.62 s
             // into the section, past the 2.5 s that the rule "flight-room" asks for, so that rule
             // is kept.
             for (int i = 0; i < 17; ++i)
                 flight += fmt::format(R"(<Note time="{:.2f}" type="Pickup" color="10"/>)", 72.3 + 0.01 * i);
             // Into the Freefly section from 69.676 s, before its first note of Easy at 72.581 s.
             return t.InsertIntoEasy(flight, "72");
         },
         R"(at most 16 notes start within a second, but this one, at 72.46 s, makes 17 from 72.3 s (the rule )"
         R"("density" of charts))"},
        {"an air note at the start of a Freefly section", chartFile,
         [](BrokenLevel& t) {
             // The earliest time allowed for an air note here is 69.676419 + 2.5 = 72.176419 s.
             return t.InsertIntoEasy(R"(<Note time="69.676419" type="Pickup" color="10"/>)", "72");
         },
         R"(an air note lies 2.5 s or more after the start of its Freefly section at 69.676419 s and 1 s or )"
         R"(more before its end at 85.16029 s, not at 69.676419 s: the ship needs that long to fly out to the )"
         R"(corridor where the air notes are, and back (the rule "flight-room" of charts))"},
        {"an air note just before the end of a Freefly section", chartFile,
         [](BrokenLevel& t) {
             // This is 0.66 s before the end, where 1 s is needed; the last time allowed is
             // 84.16029 s.
             return t.InsertIntoEasy(R"(<Note time="84.5" type="Pickup" color="10"/>)", "85");
         },
         R"(before its end at 85.16029 s, not at 84.5 s)"},
        {"no difficulty offered", levelFile,
         [](BrokenLevel& t) {
             return t.level.Replace(R"(availableDifficultiesMobile="[^"]*")",
                                    R"(availableDifficultiesMobile="")");
         },
         R"(availableDifficultiesMobile lists the difficulties that the song list offers, one or more of )"},
        {"the count of the difficulties offered", levelFile,
         [](BrokenLevel& t) {
             // numDifficulties is the count and not a difficulty, so it spoils the list even
             // beside Easy.
             return t.level.Replace(R"(availableDifficultiesMobile="[^"]*")",
                                    R"(availableDifficultiesMobile="Easy, numDifficulties")");
         },
         R"(Beginner, Easy, Medium and Hard (the rule "offered" of charts))"},
        {"a song of no tempo", musicFile,
         [](BrokenLevel& t) {
             // The level must be pointed at the changed song, or the game's own music would be
             // read and the fault not met. ReadCatalogue writes the level and the chart alone, so
             // the song is written here.
             t.level.Replace("songs/first-light/music", "songs/zz-copy/tempo");
             Edit music{Engine::ContentFiles::Read("songs/first-light/music.xml")};
             const int line = music.Replace(R"(manualBpm="[0-9.]+")", R"(manualBpm="0")");
             t.WriteContent(std::string(musicFile), music.text);
             return line;
         },
         R"(manualBpm is the tempo of the song in beats a minute, above 0, not 0 (the rule "tempo" of charts))"},
        {"a song's titles in Latin-1", musicFile,
         [](BrokenLevel& t) {
             t.level.Replace("songs/first-light/music", "songs/zz-copy/tempo");
             Edit music{Engine::ContentFiles::Read("songs/first-light/music.xml")};
             // The declaration adds a line at the top, so it goes in before Replace counts the
             // lines.
             music.text = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n" + music.text;
             // In Latin-1 the byte E9 is the letter é. In UTF-8 it opens a sequence of three
             // bytes, which the quote after it cannot continue.
             const int line = music.Replace(R"(SongName="[^"]*")", "SongName=\"Caf\xe9\"");
             t.WriteContent(std::string(musicFile), music.text);
             return line;
         },
         R"(The file says that it is written in ISO-8859-1, but the game reads content files as UTF-8, which )"
         R"(this byte (0xE9) is not: save the file as UTF-8, as "iconv -f ISO-8859-1 -t UTF-8" does, and write )"
         R"(encoding="UTF-8")"},
        {"an element that is not closed", chartFile,
         [](BrokenLevel& t) {
             // The parser meets the fault at the end of StrumPattern, but the log names the line
             // where _easy opens, which is what the next statement looks up.
             t.chart.Replace("</_easy>", "");
             return t.chart.Replace("<_easy>", "$&");
         },
         R"(: <_easy> is not closed: Start-end tags mismatch at "/StrumPattern>" on line)"},
        {"a zone that is not there", chartFile,
         [](BrokenLevel& t) { return t.ReplaceFirstEasyNote(R"(<Note time="{0}" subLane="Lane3"/>)").first; },
         R"("subLane" must be one of None, Lane0, Lane1, Lane2, not "Lane3")"},
        {"an attribute without quotes", chartFile,
         [](BrokenLevel& t) { return t.ReplaceFirstEasyNote(R"(<Note time="{0}" subLane=Lane3/>)").first; },
         R"(Error parsing element attribute at "subLane=Lane3/>")"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // A fresh copy names the game's music again, so a tempo.xml that an earlier case wrote
        // plays no part.
        CopyAgain();
        const int line = test.breakIt(*this);
        EXPECT_FALSE(ReadCatalogue());
        // The pattern finds the copy's file as well, hence one less: the game's levels are all
        // there.
        EXPECT_EQ(gameLevels.size(), Engine::Assets::Expand("levels/*").size() - 1);
        const std::vector<std::string> errors = TakeLog(Engine::Log::Level::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], HasSubstr(fmt::format("{}:{}: ", test.file, line)));
        EXPECT_THAT(errors[0], HasSubstr(test.message));
        EXPECT_THAT(errors[0], HasSubstr(R"("levels/zz-copy" is left out of "levels/*")"));
        gameLevels.clear();
        // The engine starts afresh, so that the next case's Load reads the files which that case
        // writes.
        Restart();
    }
}

TEST_F(BrokenLevel, HasNotesOutOfOrderSortedWithAWarning) {
    std::smatch notes;
    ASSERT_TRUE(
        std::regex_search(chart.text, notes, std::regex(R"((<_easy>\s*)(<Note[^\n]*)(\s*)(<Note[^\n]*))")));
    // Group 4 is the second note. Swapping it with group 2 around the gap between them adds no
    // line end, so the number still holds afterwards, when the earlier note stands there and the
    // warning names it.
    const int second = chart.LineAt(notes.position(4));
    chart.text = notes.prefix().str() + notes.format("$1$4$3$2") + notes.suffix().str();

    const Ref<LevelDefinition> copy = ReadCatalogue();
    ASSERT_TRUE(copy);
    EXPECT_THAT(TakeLog(Engine::Log::Level::Error), IsEmpty());
    EXPECT_THAT(TakeLog(Engine::Log::Level::Warning),
                ElementsAre(AllOf(HasSubstr(fmt::format("{}:{}: ", chartFile, second)),
                                  HasSubstr(R"(the rule "order" of charts)"))));
    const std::span<const Strum> easy = copy->Modes->GetStrumPattern().Notes(Difficulty::Easy);
    EXPECT_TRUE(std::ranges::is_sorted(easy, {}, &Strum::time));
}

// The copy, with a song of its own as one that is added has, is read before the game's own levels and after
// them, and the game's own song keeps what is its own.
TEST_F(BrokenLevel, ThatClashesWithTheGamesOwnSongIsLeftOutInWhicheverOrderTheyAreRead) {
    const struct Case {
        std::string_view what;
        std::function<void(BrokenLevel&)> breakIt;
        std::string_view message;
        /// The copy's audio item for the song.
        std::string_view itemName = "zz-copy";
    } cases[] = {
        {"its id",
         [](BrokenLevel& t) { t.level.Replace(R"(levelId="zz-copy")", R"(levelId="first-light")"); },
         R"(: The levelId "first-light" is another level's, at levels/first-light.xml:1 (the rule "level-id" )"},
        {"its boards",
         [](BrokenLevel& t) {
             t.level.Replace(R"(highscoreTablePrefix="99")", R"(highscoreTablePrefix="1")");
         },
         R"(: The highscoreTablePrefix 1 is another level's, whose boards it would share, at )"
         R"(levels/first-light.xml:1 (the rule "highscore-prefix" of charts))"},
        {"the name of its audio item", [](BrokenLevel&) {},
         R"(songs/zz-copy/items.xml:2: The audio item name "First Light" is that of an item of the game's own )"
         R"(song, at songs/first-light/items.xml:2, which keeps it; name the items of a song of your own after )"
         R"(its folder)",
         "First Light"},
    };
    // In order of name first-light lies between aa-copy and zz-copy, so the name of the copy's
    // file settles which of the two is read first.
    for (const Case& test : cases)
        for (const std::string_view file : {"levels/aa-copy.xml", "levels/zz-copy.xml"}) {
            SCOPED_TRACE(fmt::format("{} in {}", test.what, file));
            CopyAgain();
            copyFile = file;
            Edit items{Engine::ContentFiles::Read("songs/first-light/items.xml")};
            // The closing quote keeps this from matching the item "First Light preview", which
            // begins alike.
            items.Replace(R"(name="First Light")", fmt::format(R"(name="{}")", test.itemName));
            items.Replace(R"(name="First Light preview")", R"(name="zz-copy preview")");
            WriteContent("songs/zz-copy/items.xml", items.text);
            Edit music{Engine::ContentFiles::Read("songs/first-light/music.xml")};
            music.Replace("songs/first-light/items#First Light\"",
                          fmt::format(R"(songs/zz-copy/items#{}")", test.itemName));
            music.Replace("songs/first-light/items#First Light preview",
                          "songs/zz-copy/items#zz-copy preview");
            WriteContent("songs/zz-copy/music.xml", music.text);
            level.Replace("songs/first-light/music", "songs/zz-copy/music");
            // Comes last, so that a case can undo what the copy was given of its own. The third
            // case has nothing to do, as its itemName has already made the clash.
            test.breakIt(*this);

            EXPECT_FALSE(ReadCatalogue());
            // In the first case the copy bears the id first-light too, so the empty result above
            // says little; a count of one shows that one of the two was dropped.
            EXPECT_EQ(std::ranges::count(gameLevels, "first-light"), 1);
            const std::vector<std::string> errors = TakeLog(Engine::Log::Level::Error);
            ASSERT_FALSE(errors.empty());
            EXPECT_THAT(errors[0], HasSubstr(test.message));
            gameLevels.clear();
            // The next round writes to another file name, so this copy would otherwise stay and be
            // read along with the new one.
            std::filesystem::remove(content.Path() / file);
            Restart();
        }
}

// Without a prefix written, two levels share the boards of prefix 0.
TEST_F(BrokenLevel, WithoutAHighscorePrefixIsToldThatItHasThatOf0) {
    level.Replace(R"( highscoreTablePrefix="99")", "");
    // Taken after the prefix is gone, so both levels have 0; aa-copy is read first and keeps it.
    // It names the same chart as the copy, which ReadCatalogue writes.
    Edit other = level;
    other.Replace(R"(levelId="zz-copy")", R"(levelId="aa-copy")");
    WriteContent("levels/aa-copy.xml", other.text);

    EXPECT_FALSE(ReadCatalogue());
    EXPECT_THAT(gameLevels, testing::Contains("aa-copy"));
    EXPECT_THAT(
        TakeLog(Engine::Log::Level::Error),
        ElementsAre(testing::AllOf(
            HasSubstr(fmt::format(
                "{}:1: The level writes no highscoreTablePrefix, and so has 0, which is another level's, "
                "whose boards it would share, at levels/aa-copy.xml:1, which writes none either (the rule "
                "\"highscore-prefix\" of charts); the level \"zz-copy\" is left out: give it a "
                "highscoreTablePrefix that no other level has, such as ",
                levelFile)),
            // One past the highest that a level has: 8 with the game's own levels, more with songs added.
            testing::ContainsRegex("such as ([8-9]|[1-9][0-9]+)$"))));
}

// An added song whose sound is damaged is played, and the damage named; the game's own songs are baked whole.
TEST_F(BrokenLevel, WithADamagedSoundOfItsOwnIsPlayedAndTheDamageNamed) {
    std::string sound = Engine::ReadFile(Engine::ContentFiles::Locate("songs/first-light/song.ogg"));
    // The bytes are overwritten, not removed, so the file keeps its length. The middle of a sound
    // of 142.355 s is near 71 s, which fits the 70 point something that the log tells.
    std::fill_n(sound.begin() + sound.size() / 2, 4000, 'x');
    // The copy gets a chain of its own, from level to music to items to sound, so that it reaches
    // the damaged file while the game's own song keeps its sound.
    WriteContent("songs/zz-copy/song.ogg", sound);
    Edit items{Engine::ContentFiles::Read("songs/first-light/items.xml")};
    items.Replace(R"(name="First Light")", R"(name="zz-copy")");
    items.Replace(R"(name="First Light preview")", R"(name="zz-copy preview")");
    items.Replace(R"(AudioClip="songs/first-light/song")", R"(AudioClip="songs/zz-copy/song")");
    WriteContent("songs/zz-copy/items.xml", items.text);
    Edit music{Engine::ContentFiles::Read("songs/first-light/music.xml")};
    music.Replace("songs/first-light/items#First Light\"", R"(songs/zz-copy/items#zz-copy")");
    music.Replace("songs/first-light/items#First Light preview", "songs/zz-copy/items#zz-copy preview");
    WriteContent("songs/zz-copy/music.xml", music.text);
    level.Replace("songs/first-light/music", "songs/zz-copy/music");

    EXPECT_TRUE(ReadCatalogue());
    EXPECT_THAT(TakeLog(Engine::Log::Level::Error),
                ElementsAre(AllOf(HasSubstr("songs/zz-copy/song.ogg: The sound is damaged after 70."),
                                  HasSubstr("the level is played all the same; make the file again from its "
                                            "source"))));
}

TEST_F(BrokenLevel, LosesOnlyAnOfferedDifficultyWithoutNotes) {
    // The other three difficulties keep their notes, so the level stays, unlike the one that
    // offers Hard alone.
    chart.ReplaceSpan("<_hard>", "</_hard>", "<_hard/>");
    const int line = level.Replace(R"(availableDifficultiesMobile="[^"]*")", "$&");

    const Ref<LevelDefinition> copy = ReadCatalogue();
    ASSERT_TRUE(copy);
    EXPECT_THAT(copy->availableDifficultiesMobile,
                ElementsAre(Difficulty::Beginner, Difficulty::Easy, Difficulty::Medium));
    EXPECT_THAT(
        TakeLog(Engine::Log::Level::Error),
        ElementsAre(AllOf(HasSubstr(fmt::format("{}:{}: The level offers Hard, but ", levelFile, line)),
                          HasSubstr("; Hard is left out of the song list"))));
}

TEST_F(BrokenLevel, HasAZoneOutsideItsSongToldWithAWarning) {
    level.Replace(R"(/>\s*$)", R"(>
  <timeZones>
    <Zone StartTime="-5" zoneSetting="worlds/world0/looks#Dawn"/>
    <Zone StartTime="0" zoneSetting="worlds/world0/looks#Night"/>
    <Zone StartTime="141.36" zoneSetting="worlds/world0/looks#Sunrise"/>
  </timeZones>
</LevelDefinition>
)");
    const Ref<LevelDefinition> copy = ReadCatalogue();
    ASSERT_TRUE(copy);
    EXPECT_THAT(copy->timeZones, testing::SizeIs(3));
    EXPECT_THAT(TakeLog(Engine::Log::Level::Error), IsEmpty());
    // Being 0.005 s past the song's end at 141.355 s is enough for the second warning, though the
    // sound itself runs on to 142.355 s.
    EXPECT_THAT(
        TakeLog(Engine::Log::Level::Warning),
        ElementsAre(
            HasSubstr(fmt::format("{}:8: The zone's StartTime is -5 s, before the song starts: ", levelFile)),
            HasSubstr(fmt::format("{}:10: The zone's StartTime is 141.36 s, after the song ends "
                                  "at 141.355 s: the zone never starts",
                                  levelFile))));
}

TEST_F(BrokenLevel, WithoutAnEndTimeEndsWithItsSound) {
    chart.Replace(R"( EndTime="[0-9.]+")", "");

    const Ref<LevelDefinition> copy = ReadCatalogue();
    ASSERT_TRUE(copy);
    EXPECT_THAT(TakeLog(Engine::Log::Level::Error), IsEmpty());
    // The missing time stays at the greatest double instead of being filled in with the sound's
    // length, so no note lies after the end, and the count below is that of all the notes of Hard.
    EXPECT_EQ(copy->Modes->EndTime, std::numeric_limits<double>::max());
    EXPECT_EQ(copy->Modes->GetTotalMaxEvents(Difficulty::Hard),
              copy->Modes->StrumPattern.Notes(Difficulty::Hard).size());
}

} // namespace
} // namespace Vornhalt::Modules::LevelCollectionModules
