#pragma once

#include "audio/sync/MidiSignals.h"
#include "framework/validation/PVBehaviour.h"

namespace Engine {
class Renderer;
class TrailRenderer;
} // namespace Engine

namespace Vornhalt {

/// A trail that shoots up from behind its parent and plays about it while a note is held, and is then left
/// behind.
class DolphinLine final : public PVBehaviour {
public:
    void Describe(Engine::Fields& fields) override;

    void ChangeColor(Color newColor);
    void Show();
    void Hide();

private:
    void OnValidation(const OperationResultHandler& handler) override;
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void ShowOrHide(SignalObject&);
    void ChangePosition(SignalObject&);
    void LerpPosition(float share);
    void Park();

    Ref<MidiNoteSignal> SignalShowHide;
    Ref<MusicSyncSignal> SignalChangePos;
    Color color;
    /// How far it strays sideways and up or down.
    glm::vec2 MoveRange{3};
    /// How far it sways back and forth.
    float SinScale = 1;

    glm::vec3 defaultPos{0};
    /// Where in the world it stays while hidden.
    glm::vec3 frozenPos{0};
    glm::vec3 randomOffset{0};
    float targetZ = 0;
    bool isHidden = false;
    double hideAtTime = 0;
    Ref<Engine::Renderer> renderComponent;
    Ref<Engine::TrailRenderer> trail;
    float trailTime = 0;
    /// The update in which the trail comes on.
    int showFrame = 0;
};

} // namespace Vornhalt
