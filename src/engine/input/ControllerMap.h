#pragma once

#include "engine/input/ButtonState.h"
#include "engine/input/ControllerType.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Ties one pole of an action to a key or button, or to the same half of a stick.
struct Binding {
    int actionId = 0;
    Pole pole = Pole::Positive;
    int element = 0;

    bool operator==(const Binding&) const = default;
};

/// The bindings of one category of actions on one controller. A copy shares nothing with its source.
struct ControllerMap {
    ControllerType controllerType = ControllerType::Keyboard;
    int controllerId = 0;
    int category = 0;
    std::vector<Binding> bindings = {};

    /// The first binding of the action's pole, or null.
    const Binding* Find(int actionId, Pole pole) const;
    /// Gives that binding another element, or adds one.
    void Rebind(const Binding& binding);
    /// "Space", "Right", "LeftStickX".
    std::string ElementName(int element) const;

    std::string ToXml() const;
    /// Throws a `ContentError` for any text that `ToXml` could not have written.
    static ControllerMap FromXml(std::string_view xml);

    bool operator==(const ControllerMap&) const = default;
};

} // namespace Engine
