/*
 * Answers one press query from whichever source `inputMode` selects, reading the engine's input
 * state afresh in each call and keeping none of its own.
 */
#include "input/adapters/MultiPlatformInput.h"

#include "engine/content/Fields.h"
#include "engine/input/Input.h"
#include "engine/input/InputMapping.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Vornhalt {

void MultiPlatformInput::Describe(Engine::Fields& fields) {
    fields("inputMode", inputMode);
    fields("keyCode", keyCode);
    fields("mouseClick", mouseClick);
    fields("touchLimit", touchLimit);
    fields("remapActionId", remapActionId);
    fields("remapAxisContribution", remapAxisContribution);
}

bool MultiPlatformInput::IsKeyDown() const {
    switch (inputMode) {
    case InputMode::KeyCode:
        return Engine::Input::State(keyCode).down;
    case InputMode::MousePress:
        return Engine::Input::State(static_cast<Engine::MouseButton>(mouseClick)).down;
    case InputMode::TouchLimit:
        // The finger count alone would stay true while the fingers rest. Needing a new touch as
        // well limits it to updates in which one lands: with a limit of 3, the third finger
        // answers true, and so does a fourth.
        return std::ssize(Engine::Input::Touches()) >= touchLimit && AnyTouchStarted();
    case InputMode::Remap:
        return std::ranges::any_of(Engine::InputMapping::Current().AllPlayers(), [this](const auto& player) {
            return player->Action(remapActionId, remapAxisContribution).down;
        });
    }
    // Each named mode returns above, so this is reached with a number outside the enumeration.
    throw std::logic_error(
        fmt::format("MultiPlatformInput has no input mode {}", static_cast<int>(inputMode)));
}

bool MultiPlatformInput::AnyTouchStarted() {
    return Engine::Input::AnyTouchBegan();
}

} // namespace Vornhalt
