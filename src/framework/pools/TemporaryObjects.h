#pragma once

#include "engine/scene/Component.h"

namespace Vornhalt {

/// Marks the parent of the temporary objects.
class TemporaryObjectRoot final : public Engine::Component {};

/// Gathers throw-away objects under one root, to be destroyed together.
namespace TemporaryObjects {

inline constexpr const char* ROOT_OBJECT_NAME = "[TEMP OBJECTS]";

void MakeTemporary(Engine::SceneObject& object);
/// Both destroy inside the call.
void ClearTemporaryObjects();
void DestroyRoot();

} // namespace TemporaryObjects

} // namespace Vornhalt
