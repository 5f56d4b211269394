/*
 * Turns the names of audio items into integer constants at compile time, so that playing or
 * testing for a sound passes a number and not a text. The values are of the same kind as those
 * `PickupSfxCollection::GetSfxAudioItemNameHash` returns. The text in quotes has to match the
 * item's name in the content: a misspelt one still compiles, but stands for another hash.
 */
#pragma once

#include "engine/core/NameHash.h"

/// The audio items that code plays by name.
namespace Vornhalt::AudioShortcut {

inline constexpr int SONG_IDLE = Engine::NameHash("IdleMusic");
inline constexpr int SONG_OSMIR = Engine::NameHash("Osmir - Corrowind feat. Kolvo-R - Bennal-remix");

inline constexpr int SFX_TICK = Engine::NameHash("Tick");
inline constexpr int SFX_COWBELL = Engine::NameHash("Cowbell");

inline constexpr int SFX_MENU_RESULT_SCORE_COUNT = Engine::NameHash("MenuResultScoreCount");
inline constexpr int SFX_MENU_NAVIGATE = Engine::NameHash("MenuNavigate");
inline constexpr int SFX_MENU_TOGGLE_BUTTON = Engine::NameHash("MenuToggleButton");
inline constexpr int SFX_MENU_CONFIRM = Engine::NameHash("MenuConfirm");
inline constexpr int SFX_MENU_CANCEL = Engine::NameHash("MenuCancel");
inline constexpr int SFX_MENU_WORLD_UNLOCK = Engine::NameHash("MenuWorldUnlock");
inline constexpr int SFX_MENU_SONG_LIST_DISPLAY = Engine::NameHash("MenuSongListDisplay");
// The item's name has no "Menu" in front, unlike its neighbours; the text counts, not the
// constant's name.
inline constexpr int SFX_MENU_CHANGE_DIFFICULTY = Engine::NameHash("ChangeDifficulty");
inline constexpr int SFX_MULTIPLAYER_SHIP_IN = Engine::NameHash("MultiplayerShipIn");
inline constexpr int SFX_MULTIPLAYER_SHIP_OUT = Engine::NameHash("MultiplayerShipOut");

inline constexpr int SFX_BOOST_LOOP = Engine::NameHash("BoostLoop");
// Also tested by `PickupSfxCollection`, which does not choose the last-star sound while this one
// plays.
inline constexpr int SFX_BOOST_READY = Engine::NameHash("BoostReady");
// The space is part of the name and so of the hash.
inline constexpr int SFX_VO_JOYS = Engine::NameHash("VO Joys");
inline constexpr int SFX_STRUM = Engine::NameHash("Strum");
inline constexpr int SFX_STRUM_HOLD_LOOP = Engine::NameHash("StrumHoldLoop");
inline constexpr int SFX_STRUM_HOLD_START = Engine::NameHash("StrumHoldStart");
inline constexpr int SFX_PICKUP_GOOD = Engine::NameHash("PickupGood");
inline constexpr int SFX_PICKUP_BAD = Engine::NameHash("PickupBad");
inline constexpr int SFX_PICKUP_LAST_STAR = Engine::NameHash("PickupLastStar");
inline constexpr int SFX_PICKUP_CALIBRATE = Engine::NameHash("PickupCalibrate");
inline constexpr int SFX_PASS_END_GATE = Engine::NameHash("PassEndGate");

} // namespace Vornhalt::AudioShortcut
