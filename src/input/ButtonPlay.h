#pragma once

/// Whether keys and pads hit notes, beside the fingers.
namespace Vornhalt::ButtonPlay {

/// They do where there is no touch screen, since a mouse is only one finger.
bool IsOn();
/// Makes them do so on any machine, for the rest of the run.
void Force();

} // namespace Vornhalt::ButtonPlay
