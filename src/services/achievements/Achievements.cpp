/*
 * Dereferences the shared service pointer, which therefore must never be null.
 */
#include "services/achievements/Achievements.h"

#include "engine/core/Global.h"

namespace Vornhalt::Services {

IAchievementsService& Achievements::GetService() {
    return *Engine::Global<Achievements>().service;
}

} // namespace Vornhalt::Services
