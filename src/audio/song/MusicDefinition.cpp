/*
 * Reads a song's description and answers for its tempo, while loading and unloading its sounds and
 * MIDI for the song and its tiers together. Tempo comes from the first tier's loop or, without
 * tiers, from manualBpm, which OnRead therefore requires. Note lengths are derived from that
 * tempo.
 */
#include "audio/song/MusicDefinition.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/Assets.h"
#include "engine/content/Element.h"
#include "engine/content/Fields.h"
#include "engine/core/Format.h"

namespace Vornhalt {

ENGINE_REGISTER(MusicDefinition);

void MusicDefinition::Describe(Engine::Fields& fields) {
    fields("ArtistName", ArtistName);
    fields("SongName", SongName);
    fields("songId", songId);
    fields("PreviewClip", previewClip);
    fields("PickupSfxDefinition", PickupSfxDefinition);
    fields("SongWithMidi", SongWithMidi);
    fields("TiersBeatsPerLoop", TiersBeatsPerLoop);
    fields("OverrideSpectogramSignalValue", OverrideSpectogramSignalValue);
    fields("SpectogramSignalValue", SpectogramSignalValue);
    fields("TiersWithMidi", TiersWithMidi);
    fields("manualBpm", manualBpm);
}

void MusicDefinition::OnRead(const Engine::Element& element) {
    if (HasTiers() || manualBpm > 0)
        return;
    // The failure points at the manualBpm field if it was written, otherwise at the whole element.
    const Engine::Element* bpm = Engine::Assets::WrittenField(element, "manualBpm");
    (bpm ? *bpm : element)
        .Fail(fmt::format("manualBpm is the tempo of the song in beats a minute, above 0, not {} (the rule "
                          "\"tempo\" of charts)",
                          manualBpm));
}

float MusicDefinition::SecondsPerBeat() const {
    // Only the value from the tiers is cached. It outlasts UnloadAudioItems, and later changes to
    // the tiers do not alter it.
    if (cachedSecondsPerBeat)
        return *cachedSecondsPerBeat;
    // At 120 beats a minute a beat lasts 0.5 seconds.
    if (!HasTiers())
        return 60 / manualBpm;
    // The first tier needs an audio item with at least one clip. A loop of 8 seconds with 16 beats
    // gives 0.5 seconds a beat.
    const float loopLength = TiersWithMidi.front().audioItem->Clips.at(0).AudioClip->Length();
    cachedSecondsPerBeat = loopLength / static_cast<float>(TiersBeatsPerLoop);
    return *cachedSecondsPerBeat;
}

float MusicDefinition::GetNoteValueInSeconds(NoteValue noteValue) const {
    // With a beat of 0.5 seconds, an eighth is 4 / 8 * 0.5 = 0.25 seconds and a whole note 2.
    return static_cast<float>(NoteValue::Quarter) / static_cast<float>(noteValue) * SecondsPerBeat();
}

Routine MusicDefinition::LoadAudioItems() {
    co_yield Song()->Load();
    for (const ClipWithMidi& tier : TiersWithMidi)
        co_yield tier.audioItem->Load();
}

void MusicDefinition::UnloadAudioItems() {
    Song()->Unload();
    for (const ClipWithMidi& tier : TiersWithMidi)
        tier.audioItem->Unload();
}

void MusicDefinition::LoadMidi() {
    // Parses in place, so copies of a clip made afterwards carry the sequence, while earlier
    // copies do not.
    SongWithMidi.value().LoadMidi();
    for (ClipWithMidi& tier : TiersWithMidi)
        tier.LoadMidi();
}

unsigned MusicDefinition::ClipsLoaded() const {
    unsigned count = 0;
    for (const ClipWithMidi& tier : TiersWithMidi)
        for (const auto& clip : tier.audioItem->Clips)
            count += clip.AudioClip && clip.AudioClip->IsLoaded();
    return count;
}

unsigned MusicDefinition::ClipsCount() const {
    unsigned count = 0;
    for (const ClipWithMidi& tier : TiersWithMidi)
        count += tier.audioItem->Clips.size();
    return count;
}

std::optional<std::string> MusicDefinition::IsEqualTo(const MusicDefinition& other) const {
    // The ids alone decide; differing names or sounds are not noticed.
    if (songId == other.songId)
        return std::nullopt;
    return Engine::Format("songId {0} != {1} in song {2}", songId, other.songId, SongName);
}

void MusicDefinition::OnValidation(const OperationResultHandler&) {
    // Song() is also null when SongWithMidi is missing, so the second check waits for the first to
    // pass.
    if (AssertTrue(SongWithMidi.has_value(), "SongWithMidi"))
        AssertNotNull(Song(), "SongWithMidi.audioItem");
}

} // namespace Vornhalt
