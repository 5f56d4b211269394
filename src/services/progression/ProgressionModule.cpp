/*
 * Gathers the progression definitions into one set of rules while the module loads.
 */
#include "services/progression/ProgressionModule.h"

#include <fmt/format.h>

namespace Vornhalt::Modules::ProgressionModules {

ENGINE_REGISTER(ProgressionModule);

Routine ProgressionModule::Load() {
    currentProgression.emplace(database.GetAll<ProgressionDefinition>());
    co_yield ApplicationModule::Load();
}

long long ProgressionModule::LogTime(std::string_view name, std::string& text, long long elapsedMs,
                                     long long lastMs) {
    // The time closes the line that the previous call began with its name; this name then opens
    // the next line.
    text += fmt::format("{}ms\n {}   ", elapsedMs - lastMs, name);
    return elapsedMs;
}

} // namespace Vornhalt::Modules::ProgressionModules
