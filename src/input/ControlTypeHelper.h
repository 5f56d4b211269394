#pragma once

#include "engine/input/Controller.h"
#include "engine/input/InputPlayer.h"
#include "framework/Vocabulary.h"
#include "input/ControlType.h"

/// Tells the glyph family of a controller, and which controller was used last.
namespace Vornhalt::ControlTypeHelper {

using ControllerList = std::span<const Ref<Engine::Controller>>;

inline constexpr ControlType FallbackControlType = ControlType::Keyboard;
constexpr ControlType GetFallbackControlType() {
    return FallbackControlType;
}
/// The keyboard, whatever the list.
Ref<Engine::Controller> FallbackController(ControllerList controllers);

/// Whether the masks share a bit.
constexpr bool Contains(ControlType controlType, ControlType otherControlType) {
    return Engine::HasAnyFlag(controlType, otherControlType);
}

/// The mouse counts as the keyboard; no controller, or a pad of an unlisted model, is `Unknown`.
ControlType GetControlType(Ref<Engine::Controller> controller);
/// All zeros for a type that is no pad's.
std::string_view GetFirstHardwareIdFromControlType(ControlType controlType);

/// Never the mouse or a pad that is gone; the keyboard when none has been used.
Ref<Engine::Controller> GetLastUsedController(ControllerList controllers);
Ref<Engine::Controller> GetLastUsedController(const Engine::InputPlayer& player);
/// Unset until the input mapping is ready.
Ref<Engine::Controller> GetLastUsedControllerAll();
ControlType GetLastUsedControlType(const Engine::InputPlayer& player);
ControlType GetLastUsedControlTypeAll();

/// Both look only at pads of listed models, and give none when none fits.
Ref<Engine::Controller> GetFirstControllerOfControlType(ControllerList controllers,
                                                        std::span<const ControlType> wantedControlTypes);
std::shared_ptr<Engine::ControllerMap> GetMap(const Engine::InputPlayer& player, ControlType controlType,
                                              int category);

} // namespace Vornhalt::ControlTypeHelper
