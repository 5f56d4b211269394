/*
 * Notes the numbers that make up a property one by one, to write them back in the same order.
 */
#include "engine/animation/timeline/RevertLog.h"

namespace Engine {

void RevertLog::Record(SceneObject& object, std::string_view property) {
    for (const std::string& number : FieldBinding::NumbersOf(object, property)) {
        const FieldBinding binding(object, number);
        entries.push_back({binding, binding.Get()});
    }
}

void RevertLog::Revert() {
    // The log is emptied before the first write, so a further `Revert` writes nothing.
    for (const auto& [binding, value] : std::exchange(entries, {}))
        binding.Set(value);
}

} // namespace Engine
