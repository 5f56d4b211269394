#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>
#include <string_view>

namespace Engine {

/// One number of a live object, looked up by name once and then read and written cheaply: what a clip drives.
class FieldBinding {
public:
    /// `property` is "active", or a component's element name, a dot and "enabled" or one of its listed
    /// fields, down to a number or flag: "Transform.position.x", "Image.color.a". Throws
    /// `std::invalid_argument`.
    FieldBinding(SceneObject& object, std::string_view property);

    /// The properties that are the numbers of this one: the three of "Transform.position", or else itself.
    static std::vector<std::string> NumbersOf(SceneObject& object, std::string_view property);

    /// Once the target is destroyed it reads 0 and ignores writes.
    float Get() const { return target ? get() : 0; }
    void Set(float value) const {
        if (target)
            set(value);
    }

private:
    void BindField(const Fields& fields, std::string_view path, std::function<void()> onWritten);

    Ref<Object> target;
    std::function<float()> get;
    std::function<void(float)> set;
};

} // namespace Engine
