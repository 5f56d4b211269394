#pragma once

#include "engine/content/Element.h"
#include "flow/session/LevelSceneDefinition.h"
#include "flow/session/LevelTimeZone.h"
#include "gameplay/chart/Difficulty.h"
#include "services/progression/WorldProgression.h"
#include "world/track/chunks/LevelChunkDefinition.h"

namespace Engine {
class Sprite;
}

namespace Vornhalt {
class ModesInTimeContainer;
class MusicDefinition;
} // namespace Vornhalt

namespace Vornhalt::Level {
class ChunkInstance;
}

namespace Vornhalt::Tovrask {

/// Song lists are sorted by these values first.
enum class SongPackage { Tutorial = -3, Development, Campaign, Extra, DLC_1, DLC_2 };

/// A playable song: its music, chart, track and scenes.
class LevelDefinition final : public PRDataAsset {
public:
    enum class LockReason { None, World };

    void Describe(Engine::Fields& fields) override;

    /// The chart that is played.
    Ref<ModesInTimeContainer> ModesForMobile() const { return MobileModes ? MobileModes : Modes; }

    /// A copy of each of its chunks, from the pool. Throws, and then takes none, when one is unknown.
    std::vector<std::shared_ptr<Level::ChunkInstance>> GetAllChunks() const;

    float SecondsPerBeat() const;
    /// The name of its song.
    const std::string& GetNameInList() const;

    /// Not part of the campaign.
    bool IsDynamic() const { return songPackage != SongPackage::Campaign; }
    bool SupportsHighscores() const { return songPackage >= SongPackage::Campaign; }

    bool GetCanPlayInSinglePlayer(LockReason& reason,
                                  Modules::ProgressionModules::Worlds& worldProgression) const;
    /// The text that explains the lock; empty for none.
    static std::string GetStringId(LockReason reason);

    /// Gives it an empty chart and scene definitions of its own, for a custom level to be read into.
    void CreateEmpty();

    /// Below, at or above 0 as `a` is listed before, with or after `b`: by package, world and order.
    static int SortByLevelOrder(const LevelDefinition& a, const LevelDefinition& b);

    /// Whether it plays one of the game's own songs, which keeps its id and its boards against any other
    /// level.
    bool IsOfGameSong() const;
    /// Where its `levelId` and its `highscoreTablePrefix` were written, or else the level itself.
    const Engine::Element& IdWritten() const { return idWritten; }
    const Engine::Element& PrefixWritten() const { return prefixWritten; }
    /// Whether it writes a `highscoreTablePrefix`, which is otherwise 0.
    bool WritesPrefix() const { return isPrefixWritten; }

    /// Whether it has an id, its scenes, its music and a whole chart.
    bool IsValid() const;
    /// None when they match in what a custom level stores, or else the first difference.
    std::optional<std::string> IsEqualTo(Ref<LevelDefinition> other) const;

    /// The key of its scores and progress.
    std::string levelId;
    /// Within its world.
    float levelOrder = 100;
    /// For the note generators.
    int seed = 1000;
    bool isInReleaseBuild = false;
    bool isInDemoBuild = false;
    /// Offered in song selection, and counted for its world's progress.
    bool InSongSelect = false;
    SongPackage songPackage = SongPackage::Extra;
    int highscoreTablePrefix = 0;

    Ref<Vornhalt::MusicDefinition> MusicDefinition;
    Ref<LevelSceneDefinition> sceneDefinition;
    Ref<LevelSceneDefinition> multiplayerScene;
    Ref<ModesInTimeContainer> Modes;
    /// Played in place of `Modes` when it is set.
    Ref<ModesInTimeContainer> MobileModes;
    std::vector<LevelTimeZone> timeZones;
    Level::LevelChunkDefinition ChunkIDs;
    Ref<Engine::Sprite> coverImage;
    /// The single-player song list has an entry for each.
    std::vector<Difficulty> availableDifficultiesMobile;
    /// What a custom level is stored under.
    std::string SaveName;
    /// Its boards, for its author to read. Validation fills it.
    std::string HighscoreId_onlyForEditor;

private:
    void OnValidation(const OperationResultHandler& handler) override;
    /// Refuses a level whose track, chart or offered difficulties could not be played.
    void OnRead(const Engine::Element& element) override;
    void CheckChunks(const Engine::Element& chunkIds) const;
    void CheckSoundEnd(const Ref<ModesInTimeContainer>& chart) const;
    /// Names, with an error, where the file of an added song is damaged; the song plays all the same.
    void CheckSoundIsWhole() const;
    /// Leaves out, with an error, each offered difficulty that has no notes.
    void CheckOfferedDifficulties(const Engine::Element& offered);
    /// Warns of a zone that starts before the song or after its end.
    void CheckTimeZones(const Engine::Element& zones) const;

    Engine::Element idWritten, prefixWritten;
    bool isPrefixWritten = false;
};

} // namespace Vornhalt::Tovrask
