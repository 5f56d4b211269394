#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The 32 layers that objects are sorted into. Project.xml names them.
namespace Layers {

inline constexpr int count = 32;

/// Looks the name up: keep the result rather than asking in every update.
std::optional<int> Find(std::string_view name);
/// The same; throws `std::invalid_argument` for an unknown name.
int Named(std::string_view name);
/// Empty for an unnamed layer.
std::string NameOf(int layer);

} // namespace Layers

/// A set of layers.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask Everything() { return {~0u}; }
    /// The bit of the layer number's low five bits, so -1, which stands for no known layer, is layer 31.
    static constexpr LayerMask Of(int layer) { return {1u << (layer & (Layers::count - 1))}; }
    /// Reads layer names; "*" is every layer and "-Name" takes one away. Throws `std::invalid_argument`.
    static LayerMask Parse(std::string_view text);

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }

    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

} // namespace Engine
