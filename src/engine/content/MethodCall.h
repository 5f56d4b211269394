#pragma once

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Calls a listed method on each of the object's components that has it; false when none does. The
/// argument's text is read as the method's parameter type.
bool CallMethod(SceneObject& object, std::string_view method, const Element& argument);
bool CallMethod(SceneObject& object, std::string_view method, float argument);

/// A call that content wires up, written "path:Method" or "path:Method(argument)". It may be empty.
struct MethodCall {
    Ref<SceneObject> target;
    std::string method;
    Element argument;

    /// Does nothing when it is empty or its target has been destroyed.
    void operator()() const;
};

template <>
struct FieldTraits<MethodCall> {
    static void Read(MethodCall& call, const Element& element, ContentReader& reader);
    static void Copy(MethodCall& from, MethodCall& to, Cloner& cloner);
};

} // namespace Engine
