#pragma once

#include "engine/content/FieldBinding.h"

namespace Engine {

/// Values as they were before a timeline changed them.
class RevertLog {
public:
    /// `property` is named as in a clip: "Transform.position", "CanvasGroup.alpha", "active". Throws
    /// `std::invalid_argument` when the object lacks it.
    void Record(SceneObject& object, std::string_view property);

    /// Writes back and forgets all that was recorded.
    void Revert();

private:
    struct Entry {
        FieldBinding binding;
        float value;
    };

    std::vector<Entry> entries;
};

} // namespace Engine
