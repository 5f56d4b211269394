#pragma once

#include "framework/application/ILoadingView.h"
#include "ui/views/View.h"

#include <cstdint>
#include <string_view>

namespace Engine {
class Image;
class RawImage;
class Texture;
} // namespace Engine

namespace Vornhalt {

/// The loading screen: a picture, when it is given one, and a spinner for a load of more than a second.
class ViewGameLoading final : public View, public Applications::ILoadingView {
public:
    void TransitionIn() override;
    void TransitionIn(bool /*left*/) override { TransitionIn(); }
    /// Also forgets the picture.
    void TransitionOutDirectly() override;

    /// Hides the spinner for that many seconds of real time.
    void HideAndDelayShow(float delay);
    void Show() { ShowParts(true); }
    /// Shows it whole, with the spinner. It may be unset.
    void SetLoadingImage(Ref<Engine::Texture> texture);
    /// From 1, the whole picture, to 0, none of it.
    void SetLoadingImageFade(float fade);
    /// Called in each update while the view is shown.
    void SetUpdateProgressAction(Action action) { updateAction = std::move(action); }

    // The screen shows no progress.
    void SetProgress(std::int64_t /*bytesLoaded*/, std::int64_t /*size*/, std::string_view /*message*/) {}
    void SetProgress(float /*percent*/, std::string_view /*message*/) {}
    void SetMessage(std::string_view /*message*/) {}

    Ref<Engine::RawImage> loadingImage;
    /// The spinner.
    Ref<Engine::Image> loadingTriangle;

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void OnUpdate() override { updateAction(); }
    void ShowParts(bool withSpinner);

    Action updateAction;
};

} // namespace Vornhalt
