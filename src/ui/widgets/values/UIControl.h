#pragma once

#include "engine/input/ButtonState.h"
#include "flow/session/GlobalSettings.h"
#include "ui/widgets/values/UIInteractableButton.h"

namespace Engine {
struct Binding;
class Image;
class RectMask;
} // namespace Engine

namespace Vornhalt {

class Pickup;

/// A row of the controls menu: the key that plays one pole of a gameplay action, the note that it plays and
/// the action's glyph. On submit it waits for the next key and binds it.
class UIControl final : public UIInteractableButton {
public:
    void Describe(Engine::Fields& fields) override;

    /// Binds the row to the action's pole; `onValueChangedByUser` comes after each rebinding, once for each
    /// call.
    void SetupBinding(int actionId, Engine::Pole pole, Action onValueChangedByUser);
    /// Shows the key as the system player has it bound now, and the glyphs in the family that the player
    /// chose.
    void Refresh();
    /// `onReturnFocus` runs once, when a key has been bound or the wait has been cancelled.
    void DetectNextKeyboardInput(Action onReturnFocus);
    void ReturnFocus();

    /// The template of the preview note, if the action plays one.
    Ref<Pickup> PreviewTemplate(VisualPickup visualType) const;
    Ref<Pickup> Preview() const { return pickupInstance; }
    /// A note is drawn over the whole canvas, so the menu hides it while a dialog or another view covers the
    /// row.
    void SetPreviewShown(bool isShown) { isPreviewShown = isShown; }

    // The preview notes.
    Ref<Pickup> Pickup_PS4_Cross;
    Ref<Pickup> Pickup_PS4_Circle;
    Ref<Pickup> Pickup_PS4_Square;
    Ref<Pickup> Pickup_PS4_Triangle;
    Ref<Pickup> Pickup_XBOX_A;
    Ref<Pickup> Pickup_XBOX_B;
    Ref<Pickup> Pickup_XBOX_X;
    Ref<Pickup> Pickup_XBOX_Y;
    Ref<Pickup> Pickup_Left;
    Ref<Pickup> Pickup_Right;

    Event<> OnValueChangedByUser;

private:
    void OnValidation(const OperationResultHandler& handler) override;
    /// A note is no graphic of the canvas, so the list's mask does not cut it: it is hidden while its row is
    /// scrolled out of sight.
    void OnLateUpdate() override;

    void OnMapped(const Engine::Binding&);
    void OnCanceled(const Engine::Binding&);
    void ShowPreview(VisualPickup visualType);
    /// While a key is awaited, the row says so where it shows its key.
    void ShowWaiting(bool isWaiting);

    VisualPickup currentVisualType = VisualPickup::XBOX;
    Ref<Engine::Image> icon;
    /// Shown instead of the key while a key is awaited; optional.
    Ref<Engine::Transform> waiting;
    Ref<Pickup> pickupInstance;
    Ref<Engine::RectMask> mask;
    bool isPreviewShown = true;
    Action onReturnFocus;
    int remapActionId = 0;
    Engine::Pole axisContribution = Engine::Pole::Positive;
};

} // namespace Vornhalt
