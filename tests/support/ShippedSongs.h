#pragma once

#include "support/EngineTest.h"

#include <array>
#include <span>
#include <string_view>

namespace Testing {

/// The songs that come with the game: their folders under songs/, which are also their levels' ids and the
/// names of their level files. Tests about the game's own songs and charts take these alone, whatever other
/// songs the content holds.
inline constexpr std::array<std::string_view, 7> shippedSongs{
    "first-light", "glasswing", "iron-bloom", "night-market", "pixel-orchard", "undertow", "zenith"};

/// Adds a song of one's own as the content docs add one, "levels/zz-own" and "songs/zz-own": a sound without
/// a score or MIDI signals (that of First Light), and a level that offers the Easy chart, of taps at those
/// times, at that tempo.
inline void AddOwnSong(const EngineTest& test,
                       std::span<const double> easyTimes = std::array{6.01, 9.37, 17.71},
                       std::string_view bpm = "97") {
    std::string notes;
    for (const double time : easyTimes)
        notes += fmt::format(R"(<Note time="{}" type="Pickup" subLane="Lane{}" color="{}"/>)", time,
                             notes.size() % 3, 70 + notes.size() % 3);
    test.WriteContent("songs/zz-own/items.xml", R"(<Assets>
  <AudioItem name="zz-own" template="audio/Kinds#Song"><Clips><Clip AudioClip="songs/first-light/song"/></Clips></AudioItem>
</Assets>)");
    test.WriteContent("songs/zz-own/music.xml", fmt::format(R"(
<MusicDefinition songId="zz-own" SongName="Own" ArtistName="Me" manualBpm="{}">
  <SongWithMidi audioItem="songs/zz-own/items#zz-own"/>
</MusicDefinition>)",
                                                            bpm));
    test.WriteContent("songs/zz-own/chart.xml",
                      fmt::format(R"(
<ModesInTimeContainer StartTime="0" EndTime="{}" TransitionIntoSongAt="0">
  <ModesInTime><Section startTime="0"><mode modeType="List"/></Section></ModesInTime>
  <StrumPattern><_beginner/><_easy>{}</_easy><_medium/><_hard/></StrumPattern>
</ModesInTimeContainer>)",
                                  std::max(60.0, easyTimes.empty() ? 0 : easyTimes.back() + 2), notes));
    test.WriteContent("levels/zz-own.xml", R"(
<LevelDefinition levelId="zz-own" levelOrder="8" highscoreTablePrefix="80" songPackage="Extra"
                 InSongSelect="true" isInReleaseBuild="true" isInDemoBuild="true" availableDifficultiesMobile="Easy"
                 MusicDefinition="songs/zz-own/music" Modes="songs/zz-own/chart" coverImage="songs/first-light/cover"
                 sceneDefinition="worlds/world0/definition" multiplayerScene="worlds/world0/definition"
                 ChunkIDs="World0Sweep, World0Slalom, World0Crest"/>)");
}

} // namespace Testing
