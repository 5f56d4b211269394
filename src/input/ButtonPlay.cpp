/*
 * Key and pad play is on when a program-wide flag is set or the screen is no touch screen; nothing
 * here clears the flag.
 */
#include "input/ButtonPlay.h"

#include "engine/core/Global.h"
#include "engine/host/Application.h"

namespace Vornhalt {
namespace {

struct ButtonPlayChoice {
    bool isForced = false;
};

} // namespace

bool ButtonPlay::IsOn() {
    return Engine::Global<ButtonPlayChoice>().isForced || !Engine::Screen::IsTouchScreen();
}

void ButtonPlay::Force() {
    Engine::Global<ButtonPlayChoice>().isForced = true;
}

} // namespace Vornhalt
