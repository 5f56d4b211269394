/*
 * Reads the authored actions and the repeat timing, checks the ids once they are loaded, and
 * passes everything to the `InputMapping` on creation.
 */
#include "engine/input/InputManager.h"

#include "engine/content/Fields.h"
#include "engine/input/InputMapping.h"

#include <algorithm>
#include <fmt/format.h>

namespace Engine {

ENGINE_REGISTER(InputManager);

void InputAction::Describe(Fields& fields) {
    fields("id", id);
    fields("name", name);
    fields("category", category);
    fields("keys", keys);
    fields("negativeKeys", negativeKeys);
    fields("pad", pad);
    fields("negativePad", negativePad);
    fields("mouse", mouse);
}

void InputManager::Describe(Fields& fields) {
    fields("repeatRate", repeat.rate);
    fields("repeatDelay", repeat.delay);
    fields("actions", actions);
}

// The count includes the action itself, so only a second one with the same id makes it exceed 1.
// The upper limit also bounds each player's table, which has two slots per id up to the highest:
// at most 512.
void InputManager::OnLoaded() {
    for (const InputAction& action : actions)
        if (action.id < 0 || action.id > InputAction::highestId ||
            std::ranges::count(actions, action.id, &InputAction::id) > 1)
            throw std::invalid_argument(fmt::format("The action \"{}\" needs an id of its own from 0 to {}",
                                                    action.name, InputAction::highestId));
}

void InputManager::OnCreate() {
    // `Start` takes the actions by value, so the mapping works on its own copy.
    InputMapping::Current().Start(actions, repeat);
}

} // namespace Engine
