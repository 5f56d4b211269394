#pragma once

#include "ui/widgets/values/UIButtonSlider.h"

namespace Engine {
class Animator;
class Image;
class RectTransform;
} // namespace Engine

namespace Vornhalt {

/// A slider with a handle on a track 200 units long. A click steps it towards the pointer.
class UIPointSlider : public UIButtonSlider {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    static constexpr float halfTrack = 100;

    void OnValidation(const OperationResultHandler& handler) override;
    void UpdateHandle() override;
    /// How much of the track the handle takes.
    virtual float HandleLength() const;

    Ref<Engine::RectTransform> handle;

private:
    void OnClicked(std::optional<float> x) override;

    float handlePadding = 0;
};

/// A point slider with an upright handle and a mark that can tick along the track.
class UICalibrationPointSlider final : public UIPointSlider {
public:
    void Describe(Engine::Fields& fields) override;

    void TriggerHandleTick();
    /// From 0 at the left end of the track to 1 at the right.
    void SetTickNormalizedPosition(float t);
    void SetTickToHandlePosition() { SetTickNormalizedPosition(Share()); }

private:
    void OnValidation(const OperationResultHandler& handler) override;
    float HandleLength() const override;

    Ref<Engine::Image> tickHandle;
    Ref<Engine::Animator> tickAnimator;
};

} // namespace Vornhalt
