#pragma once

#include "engine/render/renderers/MeshRenderer.h"

#include <glm/vec2.hpp>

namespace Vornhalt {

/// The passes of the tunnel's shader. The first serves for any part at any turn; the others each leave out
/// what their part does not show.
enum class TunnelPass { Any, Rails, FaceDown, FaceUp };

/// The pass for a face whose corner of the cross-section points that way, at the tunnel's turn in radians:
/// a face turned wholly down shows only its tap zones, one turned wholly up only its tracery.
TunnelPass FacePass(glm::vec2 corner, float turn);

/// Draws the mesh of its `MeshFilter`, a tunnel, with the renderer's first material. A tunnel in parts (see
/// `TobleroneShape::SplitIntoParts`) is drawn a part at a time, each with the pass that it needs at the turn
/// of the material's "_TunnelRotation"; any other mesh whole, with the first pass.
class TunnelRenderer final : public Engine::MeshRenderer {
public:
    void Submit(const Engine::View& view, Engine::DrawList& list) override;
};

} // namespace Vornhalt
