#pragma once

#include "engine/input/InputPlayer.h"
#include "engine/input/Key.h"
#include "framework/Vocabulary.h"
#include "gameplay/chart/EntityType.h"
#include "input/ControlType.h"
#include "input/RemapConsts.h"

#include <glm/glm.hpp>

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Vornhalt {
class PlayerSetting;
}

/// The game's way to keys, pads and mouse buttons. Touches do not pass through it.
namespace Vornhalt::RemapInputHelper {

inline constexpr int ActionIdOk = RemapConsts::Action::UI_Ok;
inline constexpr int ActionIdCancel = RemapConsts::Action::UI_Cancel;
inline constexpr bool IsPrimaryButtonA = false;

/// Starts the input mapping with the game's actions. Once in a run, before anybody joins.
Ref<Engine::SceneObject> SetupRemap(Ref<Engine::Transform> parent = nullptr);
bool SupportsKeyboard();

// Players

/// Throws when all four are taken, or the mapping has not been set up.
Ref<Engine::InputPlayer> GetFirstFreeRemapPlayer();
/// Null when no game player holds it; throws when one does whom nobody has joined as.
std::shared_ptr<PlayerSetting> GetPlayerForController(const Engine::Controller& controller);
std::shared_ptr<PlayerSetting> GetLastActivePlayer();

// One player's buttons. A direction is 1 or -1 in the updates in which it repeats, and otherwise 0.

bool AnyInput(const PlayerSetting& player);
/// Whether the player's buttons hit a note of that kind in this update.
bool GetButtonPressedForEntityType(const PlayerSetting& player, EntityType entityType);
glm::vec2 GetDirectionGameplay(const PlayerSetting& player, bool inverseY);
int GetHorizontalDirectionUI(const PlayerSetting& player);
int GetVerticalDirectionUI(const PlayerSetting& player);

// Anybody's buttons

bool AnyInputAll(bool includeSystemPlayer = true);
bool GetButtonDownAll(int actionId, bool includeSystemPlayer = true);
bool GetButtonAll(int actionId, bool includeSystemPlayer = true);
bool GetButtonUpAll(int actionId, bool includeSystemPlayer = true);
bool GetButtonRepeatingAll(int actionId, Engine::Pole pole, bool includeSystemPlayer = true);
int GetHorizontalDirectionUIAll();
int GetVerticalDirectionUIAll();

// The menus' selection. Without an event system there is none.

Ref<Engine::SceneObject> GetCurrentSelectedObject();
void SetCurrentSelectedSceneObject(Ref<Engine::SceneObject> selectedObject);

// Keys. Where nothing is bound, the key is `Key::None`.

const Engine::Binding* GetFirstElementMapWithAction(const Engine::ControllerMap& map, int actionId,
                                                    Engine::Pole pole);
Engine::Key GetKeyCode(int actionId, Engine::Pole pole, const Engine::ControllerMap& map);
/// From the keys that are stored in the profile.
Engine::Key GetKeyCodeGameplay(int actionId, Engine::Pole pole);
Engine::Key GetKeyCodeUI(int actionId, Engine::Pole pole);
/// An arrow for the arrow keys, else the key's name.
std::string GetKeyString(Engine::Key keyCode);

// Maps

/// The system player's live map; null when the category has no keys.
std::shared_ptr<Engine::ControllerMap> GetSystemKeyboardMap(int mapCategory);
/// The keys as authored, whatever has been rebound. It binds nothing before `SetupRemap`.
Engine::ControllerMap GetDefaultKeyboardMapInstanceGameplay();
Engine::ControllerType ControlTypeToControllerType(ControlType controlType);
/// The same for every player and every model of pad. There is only the layout 0.
std::optional<Engine::ControllerMap> GetDefaultControllerMap(const Engine::InputPlayer& player,
                                                             ControlType controlType, int mapCategoryId,
                                                             int layoutId = 0);

/// The player gets a copy, for the keyboard or for each of their pads. Throws for any other type.
void AssignControllerMap(Engine::InputPlayer& player, Engine::ControllerType controllerType,
                         const Engine::ControllerMap& map);
void AssignControllerMapToAllPlayers(Engine::ControllerType controllerType, Engine::ControllerMap map);
/// Whether they have as many bindings, with the same key or button at each place.
bool CompareControllerMaps(const Engine::ControllerMap& mapA, const Engine::ControllerMap& mapB);
void LogControllerMaps(std::string_view mapName, const Engine::ControllerMap& map,
                       std::string_view otherMapName = "", const Engine::ControllerMap* otherMap = nullptr);

/// Gets the new binding, or the one that already has the key.
using MappingCallback = Callback<void(const Engine::Binding&)>;
/// Binds the next key other than Escape, unless it does something else in the map, and calls one of the two
/// once. It replaces any earlier request.
void StartListeningForInputMapping(int actionId, Engine::Pole pole,
                                   std::shared_ptr<Engine::ControllerMap> controllerMap,
                                   MappingCallback onMapSuccess, MappingCallback onMapFailed);
void StopListeningForInputMapping();

// Rumble, light bar and shaking

/// Rumbles the pad that the player used last, or all of theirs if none has been used. 0 stops them all.
void SetVibration(const PlayerSetting& player, float vibration);
void SetPlayerColor(const PlayerSetting& player, Color color);
void ResetPlayerColor(const PlayerSetting& player);

bool IsControllerSupportingShakeToBoost(ControlType controlType);
bool IsLastUsedControllerSupportingShakeToBoost(const Engine::InputPlayer& player);
/// How much the pads' motion has changed since the last call. No host reports motion, so it is 0.
float GetShakeValue(const Engine::InputPlayer& player);
void ResetShakeValue();

} // namespace Vornhalt::RemapInputHelper
