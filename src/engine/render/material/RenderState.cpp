/*
 * Reads places in the draw order from text, and lays optional changes over a complete render
 * state. A change that is not given keeps the state's own value, apart from what a switch between
 * opaque and blended brings with it.
 */
#include "engine/render/material/RenderState.h"

#include "engine/content/Fields.h"

#include <fmt/format.h>

namespace Engine {

RenderQueue RenderQueue::Parse(std::string_view text) {
    constexpr std::pair<std::string_view, int> named[] = {
        {"Opaque", opaque}, {"Sky", sky}, {"Transparent", transparent}, {"Overlay", overlay}};
    for (const auto& [name, base] : named) {
        if (text == name)
            return {base};
        // "Transparent-10" gives 300 - 10 = 290. Reading the offset as a short keeps the sum far
        // from overflowing.
        if (text.starts_with(name))
            if (const std::optional<short> offset = ParseNumber<short>(text.substr(name.size())))
                return {base + *offset};
    }
    throw std::invalid_argument(
        fmt::format("\"{}\" is not Opaque, Sky, Transparent or Overlay, with or without an offset", text));
}

void RenderStateChanges::Describe(Fields& fields) {
    fields("blend", blend);
    fields("cull", cull);
    fields("depthTest", depthTest);
    fields("depthWrite", depthWrite);
    fields("queue", queue);
}

RenderState RenderStateChanges::AppliedTo(RenderState state) const {
    // Alpha over an opaque state turns depth write off and sets the queue to 300; Alpha to
    // Additive touches neither. Values given explicitly still win below.
    if (blend && (blend == Blend::Opaque) != (state.blend == Blend::Opaque)) {
        state.depthWrite = blend == Blend::Opaque;
        state.queue = {blend == Blend::Opaque ? RenderQueue::opaque : RenderQueue::transparent};
    }
    return {blend.value_or(state.blend), cull.value_or(state.cull), depthTest.value_or(state.depthTest),
            depthWrite.value_or(state.depthWrite), queue.value_or(state.queue)};
}

} // namespace Engine
