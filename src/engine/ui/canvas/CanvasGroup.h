#pragma once

#include "engine/ui/UiComponent.h"

namespace Engine {

/// Fades, locks or lets pointers through all that is on and below its object. Nested groups combine.
class CanvasGroup final : public UiComponent {
public:
    /// False when a group on the object, or above it, is not interactable.
    static bool AllowsInteraction(const SceneObject& object);

    void Describe(Fields& fields) override;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);

    float alpha = 1;
    /// Whether pointers can hit it, whatever its alpha.
    bool blocksRaycasts = true;

private:
    void OnEnable() override { TellSelectables(); }
    void OnDisable() override { TellSelectables(); }
    void TellSelectables();

    bool interactable = true;
    bool wasLocking = false;
};

} // namespace Engine
