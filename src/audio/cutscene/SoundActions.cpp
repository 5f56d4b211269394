/*
 * Plays audio items from a timeline, either once when the action triggers or when its percent
 * crosses a mark. Both actions end in the shared Play, which asks the audio provider for the item
 * by its name hash and does nothing without an item.
 */
#include "audio/AudioModule.h"
#include "audio/cutscene/PercentAction.h"
#include "audio/items/AudioItem.h"

namespace Vornhalt {
namespace {

/// Base of the actions that play an audio item, if they have one.
class SoundAction : public Engine::TimelineAction {
public:
    void Describe(Engine::Fields& fields) override {
        TimelineAction::Describe(fields);
        fields("audioItem", audioItem);
        fields("playSingleInstance", playSingleInstance);
    }

protected:
    // The argument matters only for a single instance; a plain play ignores it.
    void Play(bool interruptsSingleInstance) const {
        if (!audioItem)
            return;
        if (playSingleInstance)
            AudioModule::AudioProvider().PlaySingleInstance(audioItem->NameHash(), interruptsSingleInstance);
        else
            AudioModule::AudioProvider().Play(audioItem->NameHash());
    }

private:
    Ref<AudioItem> audioItem;
    bool playSingleInstance = false;
};

/// Sounds at its start, provided that `dataField` is above a half.
class TriggerAudioItem final : public SoundAction {
public:
    TriggerAudioItem() { duration = 5; }

    void Describe(Engine::Fields& fields) override {
        SoundAction::Describe(fields);
        fields("dataField", dataField);
    }

private:
    void Trigger() override {
        // Exactly 0.5 stays silent.
        if (dataField.Value() > 0.5f)
            Play(true);
    }

    DataFloatField dataField{1};
};

/// Sounds each time that its percent rises to a mark.
class TriggerAudioItemAtPercent final : public SoundAction {
public:
    void Describe(Engine::Fields& fields) override {
        SoundAction::Describe(fields);
        range.Describe(fields);
        fields("playAtPercent", playAtPercent);
    }

private:
    void UpdateTime(float time) override { Apply(range.AtTime(time, duration)); }
    // Applying the end as well lets a mark sound that was passed between two updates.
    void End() override { Apply(range.At(1)); }
    void ReverseTrigger() override { ReverseEnd(); }
    void ReverseEnd() override { Apply(range.At(0)); }

    void Apply(float percent) {
        // Remembers the side of the mark last seen, so only a rise sounds. With a mark of 0.5, the
        // percents 0.4, 0.5, 0.9, 0.3, 0.6 sound at 0.5 and at 0.6.
        const bool wasPlaying = std::exchange(isPlaying, percent >= playAtPercent);
        if (isPlaying && !wasPlaying)
            Play(false);
    }

    PercentRange range;
    float playAtPercent = 0;
    bool isPlaying = false;
};

ENGINE_REGISTER(TriggerAudioItem);
ENGINE_REGISTER(TriggerAudioItemAtPercent);

} // namespace
} // namespace Vornhalt
