/*
 * Names the numeric ids by which the input code asks the mapping for actions, categories and
 * players. They are keys, neither sorted nor contiguous, and must agree with the asset and with
 * saved maps, so changing a number would make an existing binding mean something else.
 */
#pragma once

/// The ids that "Remap Input Manager" in content/resources/ gives. Saved keyboard maps hold them too.
namespace Vornhalt::RemapConsts {

namespace Action {
inline constexpr int UI_Ok = 24;
inline constexpr int UI_Cancel = 25;
inline constexpr int UI_Options = 14;
inline constexpr int UI_Move_X_UI = 46;
inline constexpr int UI_Move_Y_UI = 47;
inline constexpr int UI_Toggle = 36;
inline constexpr int UI_Replay = 37;

inline constexpr int Gameplay_Boost = 5;
inline constexpr int Gameplay_Strum_Primary = 12;
inline constexpr int Gameplay_Strum_Secondary = 52;
// Zero is a real action, so it cannot stand for "no action".
inline constexpr int Gameplay_Pickup_Down = 0;
inline constexpr int Gameplay_Pickup_Right = 9;
inline constexpr int Gameplay_Pickup_Left = 10;
inline constexpr int Gameplay_Pickup_Up = 11;
inline constexpr int Gameplay_Move_X = 31;
inline constexpr int Gameplay_Move_Y = 34;
// `GetButtonPressedForEntityType` takes these as second buttons for the pickups: left for left,
// middle for down, right for right and far right for up.
inline constexpr int Gameplay_Field_Left = 53;
inline constexpr int Gameplay_Field_Middle = 54;
inline constexpr int Gameplay_Field_Right = 55;
inline constexpr int Gameplay_Field_Far_Right = 56;

inline constexpr int Debug_Level_Progress_Axis = 48;
inline constexpr int Debug_Watch_Cutscene = 49;
inline constexpr int Debug_Join_All = 50;
inline constexpr int Debug_Toggle_Debug_Menu = 51;
} // namespace Action

namespace Category {
inline constexpr int Default = 0;
inline constexpr int UI = 1;
inline constexpr int Gameplay = 2;
inline constexpr int Debug = 3;
} // namespace Category

namespace Player {
// Tied by a `static_assert` in RemapInputHelper.cpp to the mapping's own constant; the two must
// change together.
inline constexpr int System = 9999999;
inline constexpr int Player0 = 0;
inline constexpr int Player1 = 1;
inline constexpr int Player2 = 2;
inline constexpr int Player3 = 3;
} // namespace Player

} // namespace Vornhalt::RemapConsts
