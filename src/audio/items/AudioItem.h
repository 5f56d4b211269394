#pragma once

#include "audio/Sfx.h"
#include "audio/items/AudioItemSoundSetting.h"
#include "audio/items/ClipData.h"
#include "engine/core/NameHash.h"
#include "engine/math/Random.h"
#include "framework/validation/PRDataAsset.h"

#include <span>

namespace Engine {
class AudioSource;
}

namespace Vornhalt::Modules::AudioModules {

/// Which of an item's clips a request plays.
enum class SelectionType {
    Priority, ///< Each in turn.
    Random,
    simultaneously,
};

/// A sound as code plays it: clips, and the rules for choosing, repeating and placing them. The provider
/// knows it by the hash of its name once the audio module's database lists it.
class AudioItem final : public PRDataAsset {
public:
    void Describe(Engine::Fields& fields) override;

    int NameHash() const;
    /// For messages: the name of an item that has given out this hash.
    static std::string GetName(int nameHash);

    /// Whether every clip's samples are there. A missing clip is logged.
    bool IsLoaded() const;
    /// Asks for the loading screen and loads a clip in each step; nothing when it is loaded.
    Routine Load();
    void Unload();

    /// Draws whether a request plays at all.
    bool EvaluateProbablity();
    /// The clips for one request. Moves the selection on.
    std::span<const ClipData> GetAudioClips();
    void UpdateIndex();
    /// In seconds: how long the next request would play.
    float GetLength() const;

    void SetAudioSourceSettings(Engine::AudioSource& source) const;

    std::vector<ClipData> Clips;
    bool Loop = false;
    SelectionType selectType = SelectionType::Priority;
    /// In percent.
    float Probability = 100;
    Ref<Engine::AudioMixerGroup> DefaultOutputGroup;
    AudioItemSoundSetting SourceSetting;
    /// Loaded with the audio module.
    bool LoadAtStart = false;
    /// The set of pickup sounds that it belongs to.
    Sfx SfxTag = Sfx::Default;
    /// In percent.
    float OutputVolume = 100;
    /// A request that finds more than this many stops the oldest, so one more can sound at once.
    int maxPlayingInstances = 1000;
    /// A request is dropped while an instance is younger than this, in unscaled seconds.
    float minTimeBetweenSchedules = 0;

    /// Whether it was written in the folder of one of the game's own songs (`GameSongs`).
    bool IsOfGameSong() const { return isOfGameSong; }

private:
    /// Refuses a name that another item has: the game finds items by name. An item of the game's own songs
    /// keeps its name against any other.
    void OnRead(const Engine::Element& element) override;

    void OnValidation(const OperationResultHandler& handler) override;
    std::span<const ClipData> SelectedClips() const;
    void DrawNextClip();

    bool isOfGameSong = false;
    mutable int nameHash = Engine::noNameHash;
    int index = 0;
    int nextRandIndex = 0;
    Engine::Random randGen{Engine::Random::Shared().Bits()};
};

} // namespace Vornhalt::Modules::AudioModules

namespace Vornhalt {

using Modules::AudioModules::AudioItem;

} // namespace Vornhalt
