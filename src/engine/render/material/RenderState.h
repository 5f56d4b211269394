#pragma once

#include <optional>
#include <string_view>

namespace Engine {

class Fields;

enum class Blend {
    Opaque,
    Alpha,
    Premultiplied,
    Additive, ///< Adds the colour times its opacity.
    Multiply,
};

/// Which side of a triangle is left out.
enum class Cull { Back, Front, None };

/// When something is drawn: lower first. Below `sky` from near to far, from there on from far to near.
struct RenderQueue {
    static constexpr int opaque = 100;
    static constexpr int sky = 200;
    static constexpr int transparent = 300;
    static constexpr int overlay = 400;

    int value = opaque;

    /// Reads "Opaque", "Sky", "Transparent" or "Overlay", perhaps with "+1" or "-10" after it.
    static RenderQueue Parse(std::string_view text);
};

/// How a shader's colours meet what is there already.
struct RenderState {
    Blend blend = Blend::Opaque;
    Cull cull = Cull::Back;
    bool depthTest = true;
    bool depthWrite = true;
    RenderQueue queue;
};

/// Parts of a render state as a shader or a material gives them.
struct RenderStateChanges {
    std::optional<Blend> blend;
    std::optional<Cull> cull;
    std::optional<bool> depthTest;
    std::optional<bool> depthWrite;
    std::optional<RenderQueue> queue;

    void Describe(Fields& fields);

    /// Going from opaque to blended, or back, also changes the queue and the depth write, unless they are
    /// given.
    RenderState AppliedTo(RenderState state) const;
};

} // namespace Engine
