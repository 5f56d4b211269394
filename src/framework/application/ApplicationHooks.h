#pragma once

#include "engine/core/Global.h"
#include "framework/Vocabulary.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Transform;
}

namespace Vornhalt {

class ApplicationSession;

namespace Tovrask {
class UserData;
}

namespace Applications {
class ApplicationState;
}

namespace Globalizer {
enum class Language;
}

/// What the framework needs of the layers above it. app/Wiring.cpp fills these in.
struct ApplicationHooks {
    using State = Applications::ApplicationState;

    static ApplicationHooks& Current() { return Engine::Global<ApplicationHooks>(); }

    // For the runner's start, in this order.
    Action startAnalytics;
    Callback<void(Engine::Transform& parent)> setUpInput;
    /// Selects the quality level of that name; true when it had to be changed.
    Callback<bool(std::string_view name)> selectQualityLevel;
    Callback<std::shared_ptr<State>()> newStartState;

    Callback<std::shared_ptr<State>()> newTitleState;
    /// Given the current state after each update of the machine.
    Callback<void(State&)> afterStateUpdate;
    /// Whether the state is told when the application loses focus.
    Callback<bool(State&)> pausesOnFocusLoss;
    /// Once, at the end of the update in which the application is asked to quit, by the player, the window or
    /// a signal: what is still to be saved is saved then.
    Action beforeQuit;

    Callback<std::shared_ptr<Tovrask::UserData>()> newUserData;
    /// Selects the stored language, loads the string database and resets the profile to its defaults.
    Callback<void(ApplicationSession&)> loadSession;
    Callback<Globalizer::Language()> selectedLanguage;
    Callback<std::string(std::string_view id, Globalizer::Language)> lookUpString;
};

} // namespace Vornhalt
