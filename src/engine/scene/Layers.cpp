/*
 * Turns layer names into their positions in the project settings' list and back, and folds a text
 * of such names into a bit mask, where an unknown name ends in an exception.
 */
#include "engine/scene/Layers.h"

#include "engine/content/ProjectSettings.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <fmt/format.h>

namespace Engine {

std::optional<int> Layers::Find(std::string_view name) {
    const std::vector<std::string>& names = ProjectSettings::Current().layers;
    const auto found = std::ranges::find(names, name);
    return found != names.end() ? std::optional<int>(found - names.begin()) : std::nullopt;
}

int Layers::Named(std::string_view name) {
    const std::optional<int> layer = Find(name);
    if (!layer)
        throw std::invalid_argument(fmt::format("There is no layer \"{}\"", name));
    return *layer;
}

std::string Layers::NameOf(int layer) {
    const std::vector<std::string>& names = ProjectSettings::Current().layers;
    return layer >= 0 && layer < std::ssize(names) ? names[layer] : "";
}

LayerMask LayerMask::Parse(std::string_view text) {
    LayerMask mask;
    // Entries apply from left to right on a mask that starts empty: "* -Water" gives every layer
    // but Water, "-Water *" gives all of them, and "-Water" alone gives none.
    for (const std::string_view name : SplitTrimmed(text, " ,\n")) {
        if (name == "*")
            mask = Everything();
        else if (name.starts_with('-'))
            mask = mask & ~Of(Layers::Named(name.substr(1)));
        else
            mask = mask | Of(Layers::Named(name));
    }
    return mask;
}

} // namespace Engine
