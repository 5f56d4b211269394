/*
 * Turns plugging and unplugging into events queued on the host.
 */
#include "engine/host/HeadlessPads.h"

#include "engine/host/HeadlessHost.h"

namespace Engine {

int HeadlessPads::Plug(PadInfo info) {
    const int pad = outputs.size();
    // Outputs are never removed, so an unplugged pad's number is not reused.
    outputs.emplace_back();
    host.Send(PadPluggedEvent{pad, std::move(info)});
    return pad;
}

void HeadlessPads::Unplug(int pad) {
    host.Send(PadUnpluggedEvent{pad});
}

} // namespace Engine
