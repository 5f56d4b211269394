#pragma once

#include "engine/math/Color.h"

#include <string_view>
#include <vector>

namespace Engine {

/// A colour over time, blended straight between its keys and held beyond them. Without keys it is white.
class Gradient {
public:
    struct Key {
        float time = 0;
        Color color;
    };

    Gradient() = default;
    explicit Gradient(std::vector<Key> keys);

    /// Reads "0 #ff8800, 1 #ff880000". Throws `std::invalid_argument`.
    static Gradient Parse(std::string_view text);

    Color Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
};

} // namespace Engine
