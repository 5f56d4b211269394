#include "app/Wiring.h"

#include "framework/application/ApplicationHooks.h"

namespace Vornhalt {

void WireLayers() {
    ApplicationHooks::Current() = {};
}

} // namespace Vornhalt
