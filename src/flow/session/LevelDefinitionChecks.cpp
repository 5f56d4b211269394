/*
 * Checks a level at three moments: as it is read, when it is validated, and when it is compared
 * with another. Reading first records where the id and prefix were written, then tests chunks,
 * sound, chart end, offered difficulties and time zones against each other. A fault that makes the
 * level unplayable is raised with Fail at the element that caused it, while lesser ones are only
 * logged and the level stays. Reading can also shorten availableDifficultiesMobile, so later code
 * sees just the difficulties that have notes. Comparison stops at the first difference and returns
 * its name.
 */
#include "audio/items/AudioItem.h"
#include "audio/song/MusicDefinition.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "flow/session/LevelDefinition.h"
#include "gameplay/chart/ChartRules.h"
#include "gameplay/chart/ModesInTimeContainer.h"
#include "services/highscores/Highscores.h"
#include "world/track/chunks/ChunkPool.h"

#include <fmt/format.h>
#include <limits>

namespace Vornhalt::Tovrask {
namespace {

using Difference = std::optional<std::string>;

// The chart's own comparison does the work and accepts a null argument. It is called on whichever
// chart exists, the other level's first; two missing charts match.
Difference CompareCharts(const LevelDefinition& level, const LevelDefinition& other) {
    if (other.Modes)
        return other.Modes->IsEqualTo(level.Modes);
    return level.Modes ? level.Modes->IsEqualTo(nullptr) : std::nullopt;
}

Difference CompareSongs(const LevelDefinition& level, const LevelDefinition& other) {
    const Ref<MusicDefinition> song = level.MusicDefinition;
    const Ref<MusicDefinition> otherSong = other.MusicDefinition;
    // Two songs are compared by content and two missing ones match. With just one present, the
    // text names both sides, leaving the missing one blank between its brackets.
    if (song && otherSong)
        return song->IsEqualTo(*otherSong);
    if (!song && !otherSong)
        return std::nullopt;
    return fmt::format("{} MusicDefinition ({}) or other.MusicDefinition  ({}) is null ", level.ToString(),
                       song ? song->ToString() : "", otherSong ? otherSong->ToString() : "");
}

} // namespace

void LevelDefinition::OnRead(const Engine::Element& element) {
    // Keeps a field's place in its source without its text, for errors that are raised later. A
    // field that was not written falls back to the level's own element, so there is a place to
    // point at either way.
    const auto place = [&element](std::string_view name) {
        const Engine::Element* field = Engine::Assets::WrittenField(element, name);
        return (field ? *field : element).WithText("");
    };
    idWritten = place("levelId");
    prefixWritten = place("highscoreTablePrefix");
    // A prefix of 0 may be written or merely the default; the number alone cannot tell the two
    // apart, so this is noted while the element is at hand.
    isPrefixWritten = Engine::Assets::WrittenField(element, "highscoreTablePrefix") != nullptr;
    if (const Engine::Element* chunkIds = Engine::Assets::WrittenField(element, "ChunkIDs"))
        CheckChunks(*chunkIds);
    // The game's own sounds are baked whole.
    if (!IsOfGameSong())
        CheckSoundIsWhole();
    // The chart has held itself to its rules as it was read; here it meets the sound.
    CheckSoundEnd(Modes);
    // Both names may refer to one chart, which then needs a single check. An unset MobileModes
    // passes through, as CheckSoundEnd returns on a null chart.
    if (MobileModes != Modes)
        CheckSoundEnd(MobileModes);
    if (const Engine::Element* offered = Engine::Assets::WrittenField(element, "availableDifficultiesMobile"))
        CheckOfferedDifficulties(*offered);
    if (const Engine::Element* zones = Engine::Assets::WrittenField(element, "timeZones"))
        CheckTimeZones(*zones);
}

void LevelDefinition::CheckChunks(const Engine::Element& chunkIds) const {
    // The written names are checked, not the parsed ids, so that the error can quote the name as
    // its author typed it.
    const std::map<Level::ChunkID, std::string> chunks = Level::ChunkPool::GameChunks();
    for (const std::string_view name : Engine::SplitTrimmed(chunkIds.text, ","))
        if (!chunks.contains(Level::ChunkID::Parse(name))) {
            std::vector<std::string> names;
            for (const auto& [id, chunkName] : chunks)
                names.push_back(chunkName);
            // The map is ordered by id; sorting the names makes the list in the message easy to
            // search.
            std::ranges::sort(names);
            chunkIds.Fail(
                fmt::format("There is no chunk \"{}\" (the chunks: {})", name, fmt::join(names, ", ")));
        }
}

void LevelDefinition::CheckSoundEnd(const Ref<ModesInTimeContainer>& chart) const {
    const Ref<Modules::AudioModules::AudioItem> song = MusicDefinition ? MusicDefinition->Song() : nullptr;
    // A sound that is not there has been reported, and plays as silence. Without an `EndTime` the song ends
    // with its sound.
    if (!chart || !song || song->GetLength() <= 0 || !chart->HasEndTime())
        return;
    // The fault is reported where the chart wrote its EndTime, which need not be in the level's
    // own element.
    if (const std::optional<std::string> fault = ChartRules::CheckEndTime(chart->EndTime, song->GetLength()))
        chart->EndTimeWritten().Fail(*fault + " (the rule \"end-time\" of charts)");
}

void LevelDefinition::CheckSoundIsWhole() const {
    const Ref<Modules::AudioModules::AudioItem> song = MusicDefinition ? MusicDefinition->Song() : nullptr;
    if (!song)
        return;
    // A song may have several clips, and each is examined by itself; an entry without a clip is
    // skipped. FindDamage gives the seconds that are still good, so 12.5 is reported as "12.50 s".
    // The error is logged and not raised, which lets reading go on.
    for (const Modules::AudioModules::ClipData& clip : song->Clips)
        if (clip.AudioClip)
            if (const std::optional<double> damage = clip.AudioClip->FindDamage())
                Engine::Log::Error(
                    Engine::ContentError(
                        clip.AudioClip->File(),
                        fmt::format("The sound is damaged after {:.2f} s of it: from there on it may play as "
                                    "noise or silence, or end early, and the level is played all the same; "
                                    "make the file again from its source",
                                    *damage))
                        .what());
}

void LevelDefinition::CheckOfferedDifficulties(const Engine::Element& offered) {
    constexpr std::string_view rule = "(the rule \"offered\" of charts)";
    // An empty list would offer nothing to play, and numDifficulties is not a difficulty that can
    // be offered, so a single entry of it refuses the whole list.
    if (availableDifficultiesMobile.empty() ||
        std::ranges::count(availableDifficultiesMobile, Difficulty::numDifficulties) > 0)
        offered.Fail(fmt::format("availableDifficultiesMobile lists the difficulties that the song list "
                                 "offers, one or more of Beginner, Easy, Medium and Hard {}",
                                 rule));
    // Notes are counted in the chart that is played, so MobileModes decides when it is set, even
    // if Modes has notes for a difficulty that it lacks.
    const Ref<ModesInTimeContainer> chart = ModesForMobile();
    if (!chart)
        return;
    std::vector<std::string> empty;
    for (const Difficulty difficulty : availableDifficultiesMobile)
        if (chart->GetTotalMaxEvents(difficulty) == 0)
            empty.push_back(Engine::Format("{0}", difficulty));
    const auto fault = [&](std::string_view names) {
        return fmt::format(
            "The level offers {0}, but its chart has no note of {0} from StartTime to EndTime {1}", names,
            rule);
    };
    // Refused only when no offered difficulty has notes. With Easy, Medium and Hard offered and
    // notes missing for Medium alone, 1 is not 3: Medium is logged and erased below, leaving Easy
    // and Hard. With all three empty, 3 equals 3 and the level fails, so the erasure never has to
    // empty the list.
    if (empty.size() == availableDifficultiesMobile.size())
        offered.Fail(fault(fmt::format("{}", fmt::join(empty, " and "))));
    for (const std::string& name : empty)
        Engine::Log::Error(
            Engine::ContentError(*offered.file, offered.line,
                                 fmt::format("{}; {} is left out of the song list", fault(name), name))
                .what());
    std::erase_if(availableDifficultiesMobile,
                  [&chart](Difficulty difficulty) { return chart->GetTotalMaxEvents(difficulty) == 0; });
}

void LevelDefinition::CheckTimeZones(const Engine::Element& zones) const {
    // Each zone is a child of the list, in the order of the list.
    if (zones.children.size() != timeZones.size())
        return;
    const Ref<ModesInTimeContainer> chart = ModesForMobile();
    const Ref<Modules::AudioModules::AudioItem> song = MusicDefinition ? MusicDefinition->Song() : nullptr;
    // The chart's EndTime comes before the sound's length: with an EndTime of 90 and a sound of
    // 120 s, a zone at 100 s is late. With neither known, the end is infinite and no zone counts
    // as late. A start exactly at the end draws no warning.
    const double end = chart && chart->HasEndTime()    ? chart->EndTime
                       : song && song->GetLength() > 0 ? song->GetLength()
                                                       : std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < timeZones.size(); ++i) {
        const Engine::Element& place = zones.children[i];
        const float start = timeZones[i].StartTime;
        const auto warn = [&place](std::string_view problem) {
            Engine::Log::Warning(Engine::ContentError(*place.file, place.line, problem).what());
        };
        if (start < 0)
            warn(fmt::format("The zone's StartTime is {} s, before the song starts: the zone starts with the "
                             "song, as at 0 s; write StartTime=\"0\"",
                             start));
        else if (start > end)
            warn(fmt::format("The zone's StartTime is {} s, after the song ends at {:.3f} s: the zone never "
                             "starts; write a time within the song",
                             start, end));
    }
}

// False while the music or its sound is unset, so such a level gets the checks meant for added
// songs.
bool LevelDefinition::IsOfGameSong() const {
    return MusicDefinition && MusicDefinition->Song() && MusicDefinition->Song()->IsOfGameSong();
}

bool LevelDefinition::IsValid() const {
    return sceneDefinition && multiplayerScene && MusicDefinition && Modes && Modes->IsValid() &&
           !levelId.empty();
}

Difference LevelDefinition::IsEqualTo(Ref<LevelDefinition> other) const {
    if (!other)
        return "other " + ToString() + " is null";
    // The cheap fields come first and the song last. The returned text is a label for the reader
    // and may differ from the member's name, as "InBuild" does for InSongSelect.
    if (InSongSelect != other->InSongSelect)
        return "InBuild";
    if (levelId != other->levelId)
        return "levelId";
    if (levelOrder != other->levelOrder)
        return "levelOrder";
    if (Difference inChart = CompareCharts(*this, *other))
        return inChart;
    if (const Difference inScene = LevelSceneDefinition::IsEqualTo(sceneDefinition, other->sceneDefinition))
        return "sceneDefinition " + *inScene;
    if (const Difference inScene = LevelSceneDefinition::IsEqualTo(multiplayerScene, other->multiplayerScene))
        return "multiplayerScene " + *inScene;
    if (seed != other->seed)
        return "seed";
    if (Name() != other->Name())
        return "name";
    if (SaveName != other->SaveName)
        return "SaveName";
    return CompareSongs(*this, *other);
}

void LevelDefinition::OnValidation(const OperationResultHandler&) {
    AssertNotNull(MusicDefinition, "MusicDefinition");
    AssertNotNull(Modes, "Modes");
    AssertNotNull(sceneDefinition, Name() + ".sceneDefinition");
    AssertNotNull(multiplayerScene, Name() + ".multiplayerScene");
    // The prefix is required of a campaign level that is both offered and in the release build.
    // Others may keep the default of 0.
    if (InSongSelect && isInReleaseBuild && !IsDynamic())
        AssertTrue(highscoreTablePrefix != 0, "highscoreTablePrefix must be set for a story level. Validate "
                                              "LevelCollectionModule for more info ");

    // Assigned afresh before the loop appends, so validating again does not pile up old board ids.
    HighscoreId_onlyForEditor = "Boards:";
    for (const Difficulty difficulty : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard})
        HighscoreId_onlyForEditor +=
            fmt::format(" {}", Services::Highscores::GetHighscoreId(*this, difficulty));
}

} // namespace Vornhalt::Tovrask
