/*
 * Turns a difficulty into a text key and looks that up through the application's session.
 */
#include "ui/localization/DifficultyHelper.h"

#include "engine/core/Enum.h"
#include "engine/core/Strings.h"
#include "framework/application/ApplicationSession.h"

namespace Vornhalt::DifficultyHelper {

std::string GetLocalizedName(Difficulty difficulty) {
    if (difficulty == Difficulty::numDifficulties)
        return "Invalid difficulty";
    // An enumerator spelled `Hard` would give the key "difficulty.hard".
    return ApplicationSession::Current().GetString("difficulty." +
                                                   Engine::ToLower(Engine::EnumName(difficulty)));
}

} // namespace Vornhalt::DifficultyHelper
