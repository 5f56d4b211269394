#pragma once

#include "framework/validation/PVBehaviour.h"

namespace Engine {
class Material;
class MeshRenderer;
} // namespace Engine

namespace Vornhalt {

/// A piece of the ship that takes its player's colour when several play.
class SetPlayerColor : public Engine::Component {
public:
    virtual void SetColor(Color /*color*/) {}
};

/// Tints its renderer's own copy of the material.
class PlayerColor final : public SetPlayerColor {
public:
    void Describe(Engine::Fields& fields) override;
    void SetColor(Color color) override;

private:
    std::string ColorName = "_TintColor";
};

/// Gives its renderer the material that was prepared for the colour.
class PlayerColorMaterialSwitcher final : public SetPlayerColor {
public:
    void Describe(Engine::Fields& fields) override;
    void SetColor(Color color) override;

    /// The colour's place in `PlayerSetting::colors`; for any other, that of the brightest there.
    static int GetIndex(Color color);

private:
    /// In the order of `PlayerSetting::colors`.
    std::vector<Ref<Engine::Material>> Materials;
};

/// Another player's ship, whose cockpit and meter glow in a pale shade of their colour.
class MultiplayerShip final : public PVBehaviour {
public:
    void Setup(Color color, std::string_view name);
    /// It keeps nothing from one song to the next.
    void Reset() {}

private:
    void OnValidation(const OperationResultHandler& handler) override;

    Ref<Engine::MeshRenderer> glowCockpit;
    Ref<Engine::MeshRenderer> glowMeter;
};

} // namespace Vornhalt
