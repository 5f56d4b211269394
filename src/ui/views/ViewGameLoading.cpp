/*
 * Drives a loading screen made of a picture and a spinner. Each change of visibility goes through
 * `ShowParts`, which derives the picture's state from its texture and takes the spinner's from the
 * caller.
 */
#include "ui/views/ViewGameLoading.h"

#include "engine/content/Fields.h"
#include "engine/render/material/Material.h"
#include "engine/render/texture/Texture.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "framework/time/DelayedAction.h"

namespace Vornhalt {

ENGINE_REGISTER(ViewGameLoading);

void ViewGameLoading::TransitionIn() {
    constexpr float spinnerDelay = 1;
    SetActive(true);
    HideAndDelayShow(spinnerDelay);
}

void ViewGameLoading::TransitionOutDirectly() {
    SetActive(false);
    SetLoadingImage(nullptr);
}

// The picture stays if it has a texture; only the spinner waits. The delay counts real time, so
// stopped game time cannot hold it up.
void ViewGameLoading::HideAndDelayShow(float delay) {
    ShowParts(false);
    DelayedAction::RealtimeSinceStartup().Delay(delay, {this, &ViewGameLoading::Show});
}

// The texture is set before `Show`, since `ShowParts` reads it: null turns the image off. The fade
// returns to 1 so that an earlier fade does not carry over.
void ViewGameLoading::SetLoadingImage(Ref<Engine::Texture> texture) {
    loadingImage->texture = texture;
    SetLoadingImageFade(1);
    Show();
}

void ViewGameLoading::SetLoadingImageFade(float fade) {
    constexpr Engine::PropertyId fadeValue = "_FadeValue";
    loadingImage->material->SetFloat(fadeValue, fade);
}

void ViewGameLoading::OnValidation(const OperationResultHandler& handler) {
    View::OnValidation(handler);
    loadingImage = GetElement<Engine::RawImage>("*/Loading Image");
    loadingTriangle = GetElement<Engine::Image>("*/Loading Triangle");
    if (loadingImage)
        AssertField(loadingImage->material, "Loading Image's material");
}

void ViewGameLoading::ShowParts(bool withSpinner) {
    loadingImage->SetEnabled(bool(loadingImage->texture));
    loadingTriangle->SetEnabled(withSpinner);
}

} // namespace Vornhalt
