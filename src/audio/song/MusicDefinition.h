#pragma once

#include "audio/PickupSfxDefinition.h"
#include "audio/items/AudioItem.h"
#include "audio/song/ClipWithMidi.h"

#include <optional>

namespace Vornhalt {

/// A song: its names, its sound and MIDI, and its tempo.
class MusicDefinition final : public PRDataAsset {
public:
    /// How many make a whole note.
    enum class NoteValue { Whole = 1, Half = 2, Quarter = 4, Eighth = 8, sixteenth = 16, thirtySecond = 32 };

    void Describe(Engine::Fields& fields) override;
    /// A song without tiers needs its tempo.
    void OnRead(const Engine::Element& element) override;

    const std::string& GetSongId() const { return songId; }
    const std::string& GetSongName() const { return SongName; }
    const std::string& GetArtistName() const { return ArtistName; }

    /// Unset in a definition that does not validate.
    Ref<AudioItem> Song() const { return SongWithMidi ? SongWithMidi->audioItem : nullptr; }
    /// What song selection plays: the song itself when it has no preview.
    Ref<AudioItem> PreviewClip() const { return previewClip ? previewClip : Song(); }
    bool HasTiers() const { return !TiersWithMidi.empty(); }
    int TierCount() const { return std::ssize(TiersWithMidi); }

    /// From the length of the first tier's loop, which is kept once read, or without tiers from `manualBpm`.
    float SecondsPerBeat() const;
    /// A quarter note is a beat.
    float GetNoteValueInSeconds(NoteValue noteValue) const;

    // The song first, then the tiers.
    Routine LoadAudioItems();
    void UnloadAudioItems();
    void LoadMidi();
    /// Of the tiers' clips alone.
    unsigned ClipsLoaded() const;
    unsigned ClipsCount() const;

    /// Nothing when the ids are equal, otherwise the difference in words.
    std::optional<std::string> IsEqualTo(const MusicDefinition& other) const;

    std::string ArtistName;
    std::string SongName;
    std::string songId;
    Vornhalt::PickupSfxDefinition PickupSfxDefinition;
    std::optional<ClipWithMidi> SongWithMidi;
    int TiersBeatsPerLoop = 16;
    /// Has the spectrogram visuals scale by the value below instead of their own.
    bool OverrideSpectogramSignalValue = false;
    float SpectogramSignalValue = 2;
    /// A loop for each streak tier.
    std::vector<ClipWithMidi> TiersWithMidi;
    float manualBpm = 0;

private:
    void OnValidation(const OperationResultHandler& handler) override;

    Ref<AudioItem> previewClip;
    mutable std::optional<float> cachedSecondsPerBeat;
};

} // namespace Vornhalt
