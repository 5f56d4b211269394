#pragma once

#include <string>

namespace Vornhalt::WindowsHelper {

/// Opens the Windows file manager on a file, selected, or on the nearest folder of it that exists. Gives
/// false, and logs why, where there is no such file manager.
bool SelectFileInExplorer(const std::string& possibleFile);

/// The argument that the file manager is given for a path.
std::string ExplorerArgument(const std::string& possibleFile);

} // namespace Vornhalt::WindowsHelper
