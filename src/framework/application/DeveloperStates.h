#pragma once

#include "framework/modules/SceneRoot.h"

#include <string>
#include <vector>

namespace Vornhalt::Applications {

/// The states and scenes that a developer can start the game in (`--start NAME`) because the normal flow does
/// not reach them. A state adds itself in one line of its own file:
///
///     const bool isListed = DeveloperStates::Add("credits", "The credits, then the menus", MakeCredits);
///
/// The state that `make` gives is entered once the profile has been loaded, and brings its own session.
namespace DeveloperStates {

struct Entry {
    std::string name;
    /// One line, for `--start list`.
    std::string summary;
    StateFactory make;
};

/// Always true, so that it can start a constant. Throws when the name is taken.
bool Add(std::string name, std::string summary, StateFactory make);
/// The same for a developer's scene, which is opened in place of the menus and left to run by itself.
bool AddScene(std::string name, std::string summary, std::string sceneName);
/// By name.
const std::vector<Entry>& All();
/// Null when there is none of that name.
const Entry* Find(std::string_view name);

} // namespace DeveloperStates
} // namespace Vornhalt::Applications
