/*
 * Draws a stretch of a song as a timeline from fields its caller sets, mapping seconds to x
 * positions through `range`. `Render` first lets `ViewRangeManagement` order the selection and
 * move the view, because that can change both the range and what has to be drawn. The timeline's
 * images come from one pool, are all given back and then placed anew, while the selection box,
 * lane marker and play head are fixed objects that are only moved. Validation must have wired the
 * templates before `OnStart` builds the pool.
 */
#include "tools/editor/IngameEditorWindow.h"

#include "engine/content/Fields.h"
#include "engine/core/Enum.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "flow/session/LevelDefinition.h"
#include "framework/time/GameTime.h"
#include "tools/editor/IngameEditorAudio.h"

#include <algorithm>
#include <cmath>

namespace Vornhalt {

ENGINE_REGISTER(IngameEditorWindow);

namespace {

/// Seconds a beat lasts without a level.
constexpr float defaultSecondsPerBeat = 1.2f;
constexpr int waveformBars = 128;
constexpr int warmItemsPerSprite = 2;
/// The view's ends may lie this far beyond the song, as fractions of it.
constexpr float rangeOvershoot = 0.1f;
/// The shortest view, in beats.
constexpr float shortestViewBeats = 4;
/// While the song plays, the view moves on when the play head passes this share of it...
constexpr float playHeadLeavesAt = 0.8f;
/// ...and puts it back here.
constexpr float playHeadReturnsTo = 0.2f;
/// The share of the view kept between the selection and its edges.
constexpr float selectionMargin = 0.1f;
constexpr int mostBeatLines = 50;
/// The notes below the chart's, for those being placed.
constexpr float workOffset = 10;

Engine::RectTransform& RectOf(Engine::Component& component) {
    return Engine::RectTransform::Of(component.Owner());
}

} // namespace

// Each template goes to the index of its `Sprite`, and the pool takes the array in that order, so
// a `Sprite` cast to an index picks the right image.
void IngameEditorWindow::OnValidation(const OperationResultHandler& handler) {
    PVBehaviour::OnValidation(handler);
    const auto wire = [this](Sprite sprite, std::string_view path) {
        Templates[static_cast<std::size_t>(sprite)] = GetElement<Engine::Image>(path);
    };
    wire(Sprite::Bar, "*/Bar");
    wire(Sprite::Strum, "*/Strum");
    wire(Sprite::BeatLine, "*/BeatLine");
    wire(Sprite::StrumHold, "*/StrumHold");
    wire(Sprite::Pickup0, "*/Pickup0Pink");
    wire(Sprite::Pickup1, "*/Pickup1Yellow");
    wire(Sprite::Pickup2, "*/Pickup2Blue");
    wire(Sprite::Pickup3, "*/Pickup3Green");
    wire(Sprite::VerticalLine, "*/VerticalLine");
    wire(Sprite::HorizontalLine, "*/HorizontalLine");
    Selection = GetElement<Engine::Image>("*/Selection");
    Background = GetElement<Engine::Image>("*/Background");
    VerticalPosition = GetElement<Engine::Image>("*/VerticalPosition");
    PlayHead = GetElement<Engine::RectTransform>("*/PlayHead");
}

void IngameEditorWindow::OnStart() {
    rectTransform = RectOf(*this);
    if (!pool) {
        pool = std::make_unique<SceneObjectPool<Engine::Image>>();
        pool->variants.assign(Templates.begin(), Templates.end());
        pool->Setup(Transform());
        pool->WarmupAll(warmItemsPerSprite);
        for (const Ref<Engine::Image>& image : Templates)
            image->Owner().SetActive(false);
    }
    Selection->Owner().SetActive(false);
}

// The waveform component is added to the background with the first clip and used again for later
// ones. `songLength` is not touched here, so the caller sets it for the view to have a length.
void IngameEditorWindow::SetClip(Ref<Engine::AudioClip> clip) {
    if (!audioVisualization) {
        audioVisualization = Background->Owner().AddComponent<IngameEditorAudio>();
        audioVisualization->Setup(waveformBars, *Templates[static_cast<std::size_t>(Sprite::Bar)]);
    }
    audioVisualization->SetClip(clip);
}

void IngameEditorWindow::CleanupClip() {
    if (!audioVisualization)
        return;
    // `Cleanup` comes first because it removes the player and bars the component made. Clearing
    // the reference afterwards lets the next `SetClip` build a new one.
    audioVisualization->Cleanup();
    Engine::Destroy(audioVisualization);
    audioVisualization = nullptr;
}

void IngameEditorWindow::PlayOrPauseAudio() {
    if (!audioVisualization)
        return;
    if (audioVisualization->IsPlaying())
        audioVisualization->Stop();
    else
        audioVisualization->Play(selectionA);
}

void IngameEditorWindow::SetEditMode(EditMode mode) {
    editMode = mode;
    VerticalPosition->Owner().SetActive(mode == EditMode::Creating);
}

// The test against a quarter beat comes after rounding. At 1.2 seconds a beat an eighth is 0.15: a
// length of 0.2 rounds to 0.15 and becomes 0, while 0.23 rounds up to 0.3 and stays. A negative
// length counts as 0.
float IngameEditorWindow::RoundStrumLength(float length) const {
    const float eighth = SecondsPerBeat() / 8;
    const float rounded = std::round(std::max(0.f, length) / eighth) * eighth;
    return rounded < SecondsPerBeat() / 4 ? 0 : rounded;
}

void IngameEditorWindow::TransitionOutDirectly() {
    if (pool)
        pool->ReturnAllToPool();
}

bool IngameEditorWindow::Render(DirtFlags dirty) {
    if (!pool)
        return false;
    dirty = ViewRangeManagement(dirty);
    if (Engine::HasAnyFlag(dirty, DirtFlags::Pickups)) {
        pool->ReturnAllToPool();
        DrawBeats(RangeA(), RangeB());
        DrawEntities(strums, RangeA(), RangeB(), 0, 0);
        if (editMode == EditMode::Editing || IsPlaying())
            DrawEntities(work, RangeA(), RangeB(), Height() + workOffset, StepSeconds());
        if (audioVisualization)
            audioVisualization->Render(RangeA(), RangeB());
    }
    if (Engine::HasAnyFlag(dirty, DirtFlags::Selection))
        RenderSelection();
    return true;
}

IngameEditorWindow::DirtFlags IngameEditorWindow::ViewRangeManagement(DirtFlags dirty) {
    const float beat = SecondsPerBeat();
    // `first` is held apart because the next line still needs the old `selectionA`. A pair of 12
    // and 8 becomes 8 and 12.
    const float first = std::max(-beat, std::min(selectionA, selectionB));
    selectionB = std::min(songLength + beat, std::max(selectionA, selectionB));
    selectionA = first;

    if (IsPlaying()) {
        const float inView = GetPlayHeadPercentInView();
        if (inView > playHeadLeavesAt || inView < 0) {
            // The length is read before the start moves, since moving one end changes it. A view
            // from 0 to 20 seconds with the play head at 17 becomes 13 to 33, which leaves the
            // head 4 seconds, or a fifth, into it.
            const float length = RangeLength();
            SetRangeA(PlayHeadTime() - playHeadReturnsTo * length);
            SetRangeB(RangeA() + length);
            dirty = DirtFlags::Everything;
        }
    }
    // Orders the ends and holds them near the song: one of 200 seconds can show from -20 to 220
    // here.
    range = glm::clamp(glm::vec2(std::min(range.x, range.y), std::max(range.x, range.y)), -rangeOvershoot,
                       1 + rangeOvershoot);
    ShowPlayHead();
    if (!IsPlaying())
        dirty = KeepSelectionInView(dirty);
    if (RangeLength() < shortestViewBeats * beat)
        SetRangeB(RangeA() + shortestViewBeats * beat);
    return dirty;
}

void IngameEditorWindow::ShowPlayHead() {
    const float position = IsPlaying() ? GetPlayHeadPercentInView() : PositionInView(RoundedCursor());
    PlayHead->Owner().SetActive(true);
    PlayHead->SetAnchoredPosition({position * Width(), 0});
}

// Shifts the view without changing its length. A view from 10 to 30 has a margin of 2, so a
// selection starting at 9 moves it by -3, to 7 to 27. The second test sees the view as the first
// left it, so the selection's end wins when both cannot fit.
IngameEditorWindow::DirtFlags IngameEditorWindow::KeepSelectionInView(DirtFlags dirty) {
    const float margin = selectionMargin * RangeLength();
    const auto shift = [&](float seconds) {
        const float length = RangeLength();
        SetRangeA(RangeA() + seconds);
        SetRangeB(RangeA() + length);
        dirty = DirtFlags::Everything;
    };
    if (selectionA < RangeA() + margin)
        shift(selectionA - (RangeA() + margin));
    if (selectionB > RangeB() - margin)
        shift(selectionB - (RangeB() - margin));
    return dirty;
}

void IngameEditorWindow::DrawBeats(float from, float to) {
    const float beat = SecondsPerBeat();
    if (beat <= 0)
        return;
    const float quarter = beat / 4;
    float step = quarter;
    // Doubling the quarter beat thins the lines but keeps them on the beat grid. At 1.2 seconds a
    // beat with 40 seconds in view, a step of 0.3 gives 133 lines, 0.6 gives 66 and 1.2 gives 33,
    // which is few enough.
    while (static_cast<int>((to - from) / step) > mostBeatLines)
        step *= 2;
    auto time = static_cast<float>(GameTime::RoundTimeToBeat(from, step));
    // The nearest multiple can lie before the view: from 10 with a step of 1.2 it is 9.6, so the
    // first line stands at 10.8.
    if (time < from)
        time += step;
    for (int line = 0; time < to; ++line, time += step) {
        const Ref<Engine::Image> image = pool->GetOrCreateItem(static_cast<int>(Sprite::BeatLine));
        Engine::RectTransform& rect = RectOf(*image);
        image->Transform().SetLocalScale(glm::vec3(1));
        PlotSpriteNoScale(rect, (time - from) / (to - from) * Width(), Height() / 2);
        SetHeight(rect, Height());
        // Rounding to whole quarters removes the drift of repeated adding. At 1.2 seconds a beat,
        // 4.8 is 16 quarters and gets width 10, 1.2 is 4 and gets 5, and 0.3 gets 2.
        const auto quarters = static_cast<long>(std::lround(time / quarter));
        rect.SetSize(0, quarters % 16 == 0 ? 10.f : quarters % 4 == 0 ? 5.f : 2.f);
        image->Transform().SetSiblingIndex(line);
    }
}

// The list must be in time order, since the walk stops at the first note past the view. A `step`
// above 0 snaps the notes in the picture only; their stored times stay as they are.
void IngameEditorWindow::DrawEntities(const std::vector<Strum>& list, float from, float to, float offset,
                                      float step) {
    // With a height of 100 and no offset, lanes 0 to 3 get the y positions 75, 50, 25 and 0.
    const float laneSpacing = -0.25f * Height();
    const float laneZero = 0.75f * Height() + offset;
    const float stem = laneZero + 2.5f * laneSpacing;
    for (const Strum& strum : list) {
        const auto time =
            static_cast<float>(step > 0 ? GameTime::RoundTimeToBeat(strum.time, step) : strum.time);
        // A hold that began before the view is still drawn while its end reaches into it.
        if (time + strum.length < from)
            continue;
        if (time > to)
            break;
        if (strum.type == StrumType::Pickup)
            continue;
        const float x = (time - from) / (to - from) * Width();
        PlotSprite(Sprite::Strum, x, laneZero + laneSpacing * static_cast<float>(strum.lane));
        const Ref<Engine::Image> line = pool->GetOrCreateItem(
            static_cast<int>(strum.length > 0 ? Sprite::StrumHold : Sprite::VerticalLine));
        Engine::RectTransform& rect = RectOf(*line);
        line->Transform().SetLocalScale(glm::vec3(1));
        PlotSpriteNoScale(rect, x, stem);
        SetHeight(rect, 0.75f * Height());
        SetWidth(rect, std::max(SecondsPerBeat() * 0.0625f, strum.length));
    }
}

void IngameEditorWindow::RenderSelection() {
    Engine::RectTransform& selection = RectOf(*Selection);
    if (editMode == EditMode::Creating && !IsPlaying()) {
        Selection->Owner().SetActive(true);
        const float cursorX = std::clamp(PositionInView(RoundedCursor()), 0.f, 1.f) * Width();
        float x = cursorX;
        // The box spans half a step either side of the raw cursor, while the lane marker follows
        // the snapped one. With a step of 0.3 and the cursor at 1, the box runs from 0.85 to 1.15
        // and `cursorX` stands for 0.9.
        if (StepSeconds() > 0) {
            SetWidth(selection, StepSeconds());
            x = std::clamp(PositionInView(selectionA - StepSeconds() / 2), 0.f, 1.f) * Width();
        } else {
            selection.SetSize(0, 4);
        }
        selection.SetAnchoredPosition({x, selection.AnchoredPosition().y});
        RectOf(*VerticalPosition)
            .SetAnchoredPosition(
                {cursorX + 25, 0.75f * Height() - 0.25f * Height() * static_cast<float>(selectedLane)});
    } else if (editMode == EditMode::Editing) {
        const bool shows = selectionA != selectionB && !IsPlaying();
        Selection->Owner().SetActive(shows);
        if (shows) {
            selection.SetAnchoredPosition(
                {Width() * PositionInView(selectionA), selection.AnchoredPosition().y});
            SetWidth(selection, selectionB - selectionA);
        }
    } else {
        // Reached in the menu, and in creating mode while the song plays.
        Selection->Owner().SetActive(false);
        VerticalPosition->Owner().SetActive(false);
    }
}

Ref<Engine::Image> IngameEditorWindow::PlotSprite(Sprite sprite, float x, float y) {
    const Ref<Engine::Image> image = pool->GetOrCreateItem(static_cast<int>(sprite));
    PlotSprite(*image, x, y);
    return image;
}

void IngameEditorWindow::PlotSprite(Engine::Image& image, float x, float y) const {
    image.Owner().SetActive(true);
    // Notes shrink as the view widens: full size up to 5 seconds, a quarter at 20, a tenth from 50
    // on.
    image.Transform().SetLocalScale(glm::vec3(std::clamp(5 / RangeLength(), 0.1f, 1.f)));
    RectOf(image).SetAnchoredPosition({x, y});
}

void IngameEditorWindow::PlotSpriteNoScale(Engine::RectTransform& rect, float x, float y) {
    rect.Owner().SetActive(true);
    rect.SetAnchoredPosition({x, y});
}

void IngameEditorWindow::SetWidth(Engine::RectTransform& rect, float seconds) const {
    rect.SetSize(0, seconds / RangeLength() * Width());
}

void IngameEditorWindow::SetHeight(Engine::RectTransform& rect, float height) {
    rect.SetSize(1, height);
}

float IngameEditorWindow::SecondsPerBeat() const {
    return level ? level->SecondsPerBeat() : defaultSecondsPerBeat;
}

float IngameEditorWindow::RoundedCursor() const {
    return StepSeconds() > 0 ? static_cast<float>(GameTime::RoundTimeToBeat(selectionA, StepSeconds()))
                             : selectionA;
}

bool IngameEditorWindow::IsPlaying() const {
    return audioVisualization && audioVisualization->IsPlaying();
}

float IngameEditorWindow::PlayHeadTime() const {
    return audioVisualization ? audioVisualization->Time() : 0;
}

float IngameEditorWindow::GetPlayHeadPercentInView() const {
    return PositionInView(PlayHeadTime());
}

// A view without length, as when there is no song, gives 0 instead of dividing by zero.
float IngameEditorWindow::PositionInView(float time) const {
    return RangeLength() > 0 ? (time - RangeA()) / RangeLength() : 0;
}

void IngameEditorWindow::SetRangeA(float seconds) {
    if (songLength > 0)
        range.x = seconds / songLength;
}

void IngameEditorWindow::SetRangeB(float seconds) {
    if (songLength > 0)
        range.y = seconds / songLength;
}

float IngameEditorWindow::Width() const {
    return rectTransform ? rectTransform->Size().x : 0;
}

float IngameEditorWindow::Height() const {
    return rectTransform ? rectTransform->Size().y : 0;
}

} // namespace Vornhalt
