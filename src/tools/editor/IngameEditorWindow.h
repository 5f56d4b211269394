#pragma once

#include "framework/pools/SceneObjectPool.h"
#include "framework/validation/PVBehaviour.h"
#include "gameplay/chart/Strum.h"

#include <array>
#include <string_view>
#include <vector>

namespace Engine {
class AudioClip;
class Image;
class RectTransform;
} // namespace Engine

namespace Vornhalt {

class IngameEditorAudio;
namespace Tovrask {
class LevelDefinition;
}

/// The chart editor's timeline: for a window of the song's time it draws the beat lines, the chart's notes by
/// lane, the notes being placed, the selection or the placement cursor, the play head and the waveform. It
/// reads no input and changes no chart: whoever drives it sets the level, the song, the notes and the cursor,
/// and calls `Render`.
class IngameEditorWindow final : public ProgrammableValidation::PVBehaviour {
public:
    /// The images it draws with, as indexes of `Templates`.
    enum class Sprite {
        Pickup0,
        Pickup1,
        Pickup2,
        Pickup3,
        Strum,
        VerticalLine,
        StrumHold,
        BeatLine,
        HorizontalLine,
        Bar,
        Last
    };
    enum class EditMode { Editing, Creating, InMenu };
    /// What `Render` draws again: the selection, the timeline, or nothing of its own for the play head.
    enum class DirtFlags { Clean = 0, Selection = 1, Pickups = 2, PlayHead = 4, Everything = 65535 };

    static constexpr int spriteCount = static_cast<int>(Sprite::Last);
    /// Fractions of a beat that the cursor snaps to; 0 is no snapping.
    static constexpr std::array<float, 5> steps{0.25f, 0.125f, 0.0625f, 0.03125f, 0};
    static constexpr std::array<std::string_view, 5> stepsString{"1/4", "1/8", "1/16", "1/32", "∞"};

    void SetClip(Ref<Engine::AudioClip> clip);
    void CleanupClip();
    /// Stops the song when it plays, or plays it from the selection.
    void PlayOrPauseAudio();
    void SetEditMode(EditMode mode);
    /// To the nearest eighth of a beat, or 0 for less than a quarter of one.
    float RoundStrumLength(float length) const;
    /// Gives every image back to the pool.
    void TransitionOutDirectly();
    /// Draws what `dirty` asks for; false until it has started.
    bool Render(DirtFlags dirty);

    float SecondsPerBeat() const;
    float StepSeconds() const { return SecondsPerBeat() * steps.at(static_cast<std::size_t>(stepIndex)); }
    /// The cursor on the step.
    float RoundedCursor() const;
    bool IsPlaying() const;
    /// Where the song is, in seconds.
    float PlayHeadTime() const;
    /// Where the play head is, from 0 at the view's start to 1 at its end; not clamped.
    float GetPlayHeadPercentInView() const;

    /// In seconds.
    float RangeA() const { return range.x * songLength; }
    float RangeB() const { return range.y * songLength; }
    /// Do nothing while there is no song.
    void SetRangeA(float seconds);
    void SetRangeB(float seconds);
    float RangeLength() const { return (range.y - range.x) * songLength; }
    float RangeSpan() const { return range.y - range.x; }
    float Width() const;
    float Height() const;

    std::array<Ref<Engine::Image>, spriteCount> Templates;
    Ref<Engine::Image> Selection;
    Ref<Engine::Image> VerticalPosition;
    Ref<Engine::Image> Background;
    Ref<Engine::RectTransform> PlayHead;

    /// The selection in seconds; `selectionA` is also the cursor.
    float selectionA = 0;
    float selectionB = 0;
    /// The view, as fractions of the song's length.
    glm::vec2 range{0, 0.1f};
    /// In seconds.
    float songLength = 0;
    Ref<Tovrask::LevelDefinition> level;
    /// The chart's notes, in time order.
    std::vector<Strum> strums;
    /// The notes being placed.
    std::vector<Strum> work;
    int stepIndex = 0;
    int selectedLane = 0;
    EditMode editMode = EditMode::Editing;
    Ref<IngameEditorAudio> audioVisualization;

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void OnStart() override;

    DirtFlags ViewRangeManagement(DirtFlags dirty);
    void ShowPlayHead();
    DirtFlags KeepSelectionInView(DirtFlags dirty);
    void DrawBeats(float from, float to);
    void DrawEntities(const std::vector<Strum>& list, float from, float to, float offset, float step);
    void RenderSelection();

    Ref<Engine::Image> PlotSprite(Sprite sprite, float x, float y);
    void PlotSprite(Engine::Image& image, float x, float y) const;
    static void PlotSpriteNoScale(Engine::RectTransform& rect, float x, float y);
    void SetWidth(Engine::RectTransform& rect, float seconds) const;
    static void SetHeight(Engine::RectTransform& rect, float height);
    /// Where a time is in the view, from 0 at its start to 1 at its end.
    float PositionInView(float time) const;

    std::unique_ptr<SceneObjectPool<Engine::Image>> pool;
    Ref<Engine::RectTransform> rectTransform;
};

} // namespace Vornhalt
