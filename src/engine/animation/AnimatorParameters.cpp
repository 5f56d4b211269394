/*
 * Keeps parameters in a flat list that is searched by name hash. Reading an unknown one adds
 * nothing, while setting one adds it on first use.
 */
#include "engine/animation/AnimatorParameters.h"

#include <algorithm>
#include <utility>

namespace Engine {

float AnimatorParameters::Get(int name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found == parameters.end() ? 0 : found->value;
}

bool AnimatorParameters::Set(int name, float value) {
    // Leaves `isTrigger` as it is, so setting a trigger to 0 consumes it without making it a plain
    // number.
    return std::exchange(FindOrAdd(name).value, value) != value;
}

void AnimatorParameters::SetTrigger(int name) {
    FindOrAdd(name) = {name, 1, true};
}

bool AnimatorParameters::IsPendingTrigger(int name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found != parameters.end() && found->isTrigger && found->value != 0;
}

// The reference lasts only until another parameter is added, which may move the list.
AnimatorParameters::Parameter& AnimatorParameters::FindOrAdd(int name) {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found == parameters.end() ? parameters.emplace_back(Parameter{name}) : *found;
}

} // namespace Engine
