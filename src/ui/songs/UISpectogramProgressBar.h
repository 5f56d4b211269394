#pragma once

#include "framework/validation/PVBehaviour.h"

#include <array>

namespace Engine {
class Image;
class LayoutElement;
class Sprite;
class Text;
} // namespace Engine

namespace Vornhalt {

/// One bar of a `UISpectogramProgressBar`. A layout gives it its height.
class UISpectogramBar final : public PVBehaviour {
public:
    void Describe(Engine::Fields& fields) override;

    /// From 0, its least height, to 1, its greatest.
    void SetFillAmount(float value);
    float FillAmount() const { return fillAmount; }
    void Hide();
    void SetIsBarActive(bool value);

private:
    void OnValidation(const OperationResultHandler& handler) override;

    float imageMinHeight = 16;
    float imageMaxHeight = 45;

    Ref<Engine::Image> barImage;
    Ref<Engine::LayoutElement> layoutElement;
    float fillAmount = 0;
};

/// The spectrum of what is being heard, as a row of bars that are lit as far as a progress.
class UISpectogramProgressBar final : public PVBehaviour {
public:
    static constexpr int barCount = 30;

    void Describe(Engine::Fields& fields) override;

    /// Makes up the number of bars and of their backgrounds.
    void Populate();
    /// Leaves the first bar and the first background.
    void ClearProgressBar();
    /// From 0 to 1. Makes the bars first.
    void SetPercent(float value);
    /// The text, if there is one, shows "3/10". A total of 0 is no progress.
    void SetProgress(int reached, int totalProgress, Ref<Engine::Text> text = nullptr);

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void OnUpdate() override;
    void LightUpTo(float value);

    Ref<Engine::Sprite> barBlip;
    Ref<Engine::Sprite> storyBlip;
    float spectrumAmplification = 2;

    Ref<Engine::Image> SpectrumBar;
    Ref<Engine::Image> BackgroundBar;
    Ref<Engine::Transform> ProgressBarContentHolder;
    Ref<Engine::Transform> BackgroundBarContentHolder;
    /// Negative until it has been set.
    float progress = -1;
    std::vector<Ref<UISpectogramBar>> bars;
    std::array<float, 1024> spectrumData{};
    std::vector<float> average;
};

} // namespace Vornhalt
