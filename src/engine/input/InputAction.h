#pragma once

#include "engine/host/HostEvent.h"
#include "engine/input/Key.h"

#include <string>
#include <vector>

namespace Engine {

class Fields;

/// An action as it is authored, with its default bindings (docs/content/input.md).
struct InputAction {
    static constexpr int highestId = 255;

    void Describe(Fields& fields);

    int id = 0;
    std::string name;
    int category = 0;
    std::vector<Key> keys, negativeKeys;
    std::vector<PadElement> pad, negativePad;
    std::vector<MouseButton> mouse;
};

} // namespace Engine
