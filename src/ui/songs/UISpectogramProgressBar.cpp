/*
 * Draws the audio spectrum as a row of bars and lights as many of them as a progress value calls
 * for. Two things run side by side: `LightUpTo` switches the images when the progress changes, and
 * `OnUpdate` sets the heights anew from what the listener hears. They share the list of bars and
 * the progress, which also decides whether the bars have any height.
 */
#include "ui/songs/UISpectogramProgressBar.h"

#include "engine/audio/AudioListener.h"
#include "engine/content/Fields.h"
#include "engine/render/texture/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/LayoutElement.h"
#include "gameplay/scoring/PlayerStatistics.h"

#include <ranges>

namespace Vornhalt {
namespace {

constexpr float fillPerLevel = 100;
constexpr float fillInSilence = 0.2f;

} // namespace

ENGINE_REGISTER(UISpectogramBar);
ENGINE_REGISTER(UISpectogramProgressBar);

void UISpectogramBar::Describe(Engine::Fields& fields) {
    fields("imageMinHeight", imageMinHeight);
    fields("imageMaxHeight", imageMaxHeight);
}

void UISpectogramBar::SetFillAmount(float value) {
    fillAmount = Engine::Clamp01(value);
    // With the default heights, a fill of 0.2 gives 16 + 0.2 * 29 = 21.8.
    layoutElement->SetMinHeight(Engine::Lerp(imageMinHeight, imageMaxHeight, fillAmount));
}

void UISpectogramBar::Hide() {
    layoutElement->SetMinHeight(0);
}

void UISpectogramBar::SetIsBarActive(bool value) {
    // Only the image is switched, so an unlit bar still takes its room in the layout.
    if (barImage)
        barImage->SetEnabled(value);
}

void UISpectogramBar::OnValidation(const OperationResultHandler&) {
    barImage = GetElement<Engine::Image>();
    layoutElement = GetElement<Engine::LayoutElement>();
    AssertTrue(imageMinHeight < imageMaxHeight, "Invalid image heights");
}

void UISpectogramProgressBar::Describe(Engine::Fields& fields) {
    fields("barBlip", barBlip);
    fields("storyBlip", storyBlip);
    fields("spectrumAmplification", spectrumAmplification);
    fields.AddMethod("SetPercent", this, &UISpectogramProgressBar::SetPercent);
}

void UISpectogramProgressBar::Populate() {
    // Null entries go first, so that they don't count towards the full number.
    std::erase(bars, nullptr);
    if (bars.empty())
        bars.push_back(SpectrumBar->Owner().GetComponent<UISpectogramBar>());
    // A full row is kept, which makes repeated calls from `SetPercent` cheap. Any other number is
    // cut down to the first bar and built up again, each new bar together with a background to
    // keep the two rows alike.
    if (std::ssize(bars) == barCount)
        return;

    ClearProgressBar();
    while (std::ssize(bars) < barCount) {
        const Ref<Engine::Image> bar = Engine::Instantiate(SpectrumBar, ProgressBarContentHolder);
        bars.push_back(bar->Owner().GetComponent<UISpectogramBar>());
        Engine::Instantiate(BackgroundBar, BackgroundBarContentHolder);
    }
}

void UISpectogramProgressBar::ClearProgressBar() {
    for (; bars.size() > 1; bars.pop_back())
        if (bars.back())
            Engine::Destroy(bars.back()->Owner());
    // The first background is the one that `Populate` copies, so it has to stay.
    for (const Ref<Engine::Transform>& background :
         BackgroundBarContentHolder->Children() | std::views::drop(1))
        Engine::Destroy(background->Owner());
}

void UISpectogramProgressBar::SetPercent(float value) {
    Populate();
    LightUpTo(value);
}

void UISpectogramProgressBar::SetProgress(int reached, int totalProgress, Ref<Engine::Text> text) {
    reached = std::min(reached, totalProgress);
    if (text)
        text->SetString(Engine::Format("{0}/{1}", reached, totalProgress));
    // This works on the bars there are and makes none. With 3 of 10 the progress is 0.3, which
    // lights 9 of 30 bars.
    LightUpTo(Engine::InverseLerp(0, totalProgress, reached));
}

void UISpectogramProgressBar::OnValidation(const OperationResultHandler&) {
    SpectrumBar = GetElement<Engine::Image>("*/SpectrumBar");
    BackgroundBar = GetElement<Engine::Image>("*/BackgroundBar");
    ProgressBarContentHolder = FindTransform("*/World Progress Bar");
    BackgroundBarContentHolder = FindTransform("*/World Progress Bar Background");
    if (SpectrumBar)
        AssertNotNull(SpectrumBar->Owner().GetComponent<Engine::LayoutElement>(),
                      "Spectrum bar LayoutElement");
    AssertNotNull(barBlip, "Bar Blip");
    AssertNotNull(storyBlip, "Story Blip");
    // Inactive bars are counted too, or `Populate` would take a full row for an incomplete one.
    bars = Owner().GetComponentsInChildren<UISpectogramBar>(Engine::Inactive::Include);
}

void UISpectogramProgressBar::OnUpdate() {
    if (bars.empty())
        return;
    Engine::AudioListener::ReadSpectrum(spectrumData, 0, Engine::SpectrumWindow::BlackmanHarris);
    // One average for each bar, so the buckets follow the number of bars.
    average.resize(bars.size());
    PlayerStatistics::GetAverageishInBuckets(spectrumData, average);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        if (progress > 0)
            bars[i]->SetFillAmount(spectrumAmplification * average[i] * fillPerLevel + fillInSilence);
        else
            bars[i]->Hide();
    }
}

void UISpectogramProgressBar::LightUpTo(float value) {
    progress = Engine::Clamp01(value);
    const int litCount = Engine::RoundToInt(progress * bars.size());
    for (int i = 0; i < std::ssize(bars); ++i)
        bars[i]->SetIsBarActive(i < litCount);
}

} // namespace Vornhalt
