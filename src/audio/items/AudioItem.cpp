/*
 * An audio item is a named set of clips with the rules for choosing among them and the settings of
 * the source that plays them. Reading checks that its name is unique, and validation draws the
 * first random clip and registers the name's hash. A player takes clips through GetAudioClips,
 * which also moves the choice on to the next. The tables of names and of places read are shared by
 * all items.
 */
#include "audio/items/AudioItem.h"

#include "audio/song/GameSongs.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Element.h"
#include "engine/content/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "framework/loading/LoadOperationMessage.h"

namespace Vornhalt::Modules::AudioModules {
namespace {

// Probability is in percent, so this is the value at which an item plays without a draw.
constexpr float certain = 100;

struct Statics {
    std::map<int, std::string> nameHashLookup;
    /// Where each item that has been read was written: its file and line.
    std::map<std::string, std::pair<std::string, int>, std::less<>> readFrom;
};

} // namespace

ENGINE_REGISTER(AudioItem);

void AudioItem::Describe(Engine::Fields& fields) {
    fields("Clips", Clips);
    fields("Loop", Loop);
    fields("selectType", selectType);
    fields("Probability", Probability);
    fields("DefaultOutputGroup", DefaultOutputGroup);
    fields("SourceSetting", SourceSetting);
    fields("LoadAtStart", LoadAtStart);
    fields("SfxTag", SfxTag);
    fields("OutputVolume", OutputVolume);
    fields("maxPlayingInstances", maxPlayingInstances);
    fields("minTimeBetweenSchedules", minTimeBetweenSchedules);
}

void AudioItem::OnRead(const Engine::Element& element) {
    isOfGameSong = GameSongs::HasFile(*element.file);
    // Only items from outside the game's own songs are checked here, and their clash is reported
    // whichever of the two was read first.
    if (!isOfGameSong)
        if (const std::string theirs = GameSongs::ItemNamed(Name()); !theirs.empty())
            element.Fail(fmt::format(
                "The audio item name \"{}\" is that of an item of the game's own song, at {}, which keeps "
                "it; "
                "name the items of a song of your own after its folder, as \"my-song\" and \"my-song "
                "preview\" in songs/my-song, so that both songs play (the rule \"item-name\" of charts)",
                Name(), theirs));
    const std::pair place(*element.file, element.line);
    const auto [first, isNew] = Engine::Global<Statics>().readFrom.try_emplace(Name(), place);
    // The same file and line may be read again; only a second place with the same name fails.
    if (!isNew && first->second != place)
        element.Fail(
            fmt::format("The audio item name \"{}\" is taken already, at {}:{}; an item's name is used "
                        "once in the whole game (the rule \"item-name\" of charts)",
                        Name(), first->second.first, first->second.second));
}

int AudioItem::NameHash() const {
    // Worked out once and kept. The first call also enters the name in the shared table, so
    // GetName knows only items whose hash has been asked for.
    if (nameHash == Engine::noNameHash) {
        nameHash = Engine::NameHash(Name());
        Engine::Global<Statics>().nameHashLookup[nameHash] = Name();
    }
    return nameHash;
}

std::string AudioItem::GetName(int nameHash) {
    const auto& names = Engine::Global<Statics>().nameHashLookup;
    const auto found = names.find(nameHash);
    return found == names.end() ? "name not added" : found->second;
}

// A missing clip is logged and makes the result false, but the search goes on; a clip that is not
// loaded ends it at once.
bool AudioItem::IsLoaded() const {
    bool hasAllClips = true;
    for (const ClipData& clip : Clips) {
        if (!clip.AudioClip) {
            Engine::Log::Error("Missing clip {}", ToString());
            hasAllClips = false;
        } else if (!clip.AudioClip->IsLoaded()) {
            return false;
        }
    }
    return hasAllClips;
}

Routine AudioItem::Load() {
    if (IsLoaded())
        co_return;
    co_yield Applications::LoadOperationMessage::DO_PRELOAD_STATE;
    for (const ClipData& clip : Clips) {
        if (clip.AudioClip)
            clip.AudioClip->Load();
        // One clip for each step, so that loading is spread out. An item with a missing clip never
        // counts as loaded and goes through this again at each Load.
        co_yield nextStep;
    }
}

void AudioItem::Unload() {
    for (const ClipData& clip : Clips)
        if (clip.AudioClip)
            clip.AudioClip->Unload();
}

bool AudioItem::EvaluateProbablity() {
    // With 25, an item passes when the draw is below 0.25; with 0 it never does.
    return Probability >= certain || Probability > randGen.Value() * certain;
}

std::span<const ClipData> AudioItem::GetAudioClips() {
    // Taken before the index moves, so the caller gets the current choice and the next call gets
    // the following one.
    const std::span<const ClipData> selected = SelectedClips();
    UpdateIndex();
    return selected;
}

void AudioItem::UpdateIndex() {
    // Goes round in order: three clips give 0, 1, 2, 0. Playing simultaneously has no choice to
    // move on.
    if (selectType == SelectionType::Priority)
        index = index + 1 < std::ssize(Clips) ? index + 1 : 0;
    else if (selectType == SelectionType::Random)
        DrawNextClip();
}

// Measures the clips that the next GetAudioClips will return, without moving the choice on. Clips
// that sound together last as long as the longest.
float AudioItem::GetLength() const {
    float longest = 0;
    for (const ClipData& clip : SelectedClips())
        if (clip.AudioClip)
            longest = std::max(longest, clip.AudioClip->Length());
    return longest;
}

void AudioItem::SetAudioSourceSettings(Engine::AudioSource& source) const {
    source.loop = Loop;
    source.pan = SourceSetting.StereoPan;
    // Drawn anew at each call, so repeats of one item vary in pitch between the two limits.
    source.pitch = Engine::Random::Shared().Range(SourceSetting.MinPitch, SourceSetting.MaxPitch);
    source.maxDistance = SourceSetting.MaxDistance;
    source.minDistance = SourceSetting.MinDistance;
    source.rolloff = SourceSetting.Volume;
    source.spatialBlend = SourceSetting.Spatial;
}

void AudioItem::OnValidation(const OperationResultHandler&) {
    AssertTrue(!Clips.empty(), "Clips");
    for (int i = 0; i < std::ssize(Clips); ++i)
        if (!Clips[i].AudioClip)
            AssertTrue(false, Engine::Format("Audio clip element[{0}]", i));
    AssertTrue(bool(DefaultOutputGroup), "DefaultOutputGroup");
    AssertTrue(Probability >= 0 && Probability <= certain, "Probability");
    // Without this draw the first random play would take whatever index the field began with.
    DrawNextClip();
    NameHash();
}

std::span<const ClipData> AudioItem::SelectedClips() const {
    if (Clips.empty() || selectType == SelectionType::simultaneously)
        return Clips;
    const std::size_t selected = selectType == SelectionType::Priority ? index : nextRandIndex;
    // An index past the end falls back to the last clip. The list is not empty here, so size() - 1
    // cannot wrap around.
    return std::span(Clips).subspan(std::min(selected, Clips.size() - 1), 1);
}

void AudioItem::DrawNextClip() {
    // Keeps no memory of the last draw, so the same clip may come twice in a row.
    nextRandIndex = randGen.Range(0, static_cast<int>(Clips.size()));
}

} // namespace Vornhalt::Modules::AudioModules
