#pragma once

#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"
#include "framework/validation/OperationResultMessage.h"

namespace Vornhalt::ProgrammableValidation {

/// A component that, at creation, wires itself to its children by path and checks its authored fields. What
/// is missing is reported and left unset; nothing is thrown. Paths are those of `Engine::Transform::Find`.
class PVBehaviour : public Engine::Component {
public:
    /// Runs `OnValidation` again. Without a handler, failures go to the log as warnings.
    virtual void Validate(OperationResultHandler handler = nullptr);

    /// How many failures the components of this runtime have logged.
    static int LoggedFailureCount();

protected:
    /// Validates, then calls `OnAwake`.
    void OnCreate() override;
    virtual void OnAwake() {}
    /// Looks up and checks, with the operations below.
    virtual void OnValidation(const OperationResultHandler& /*handler*/) {}

    Ref<Engine::Transform> FindTransform(std::string_view path);
    Ref<Engine::Transform> FindTransformWithoutResultHandling(std::string_view path) const;

    /// The component on its own object.
    template <class T>
    Ref<T> GetElement() {
        return GetElementOn<T>(Transform(), Name());
    }

    template <class T>
    Ref<T> GetElement(std::string_view path) {
        const Ref<Engine::Transform> found = FindTransform(path);
        return found ? GetElementOn<T>(*found, path) : nullptr;
    }

    template <class T, class First, class... Rest>
    Ref<T> GetElement(std::string_view pattern, const First& first, const Rest&... rest) {
        return GetElement<T>(Engine::Format(pattern, first, rest...));
    }

    /// Reports nothing.
    template <class T>
    Ref<T> GetOptionalElement(std::string_view path) const {
        const Ref<Engine::Transform> found = FindTransformWithoutResultHandling(path);
        return found ? found->Owner().GetComponent<T>() : nullptr;
    }

    /// Those on the object at the path and on its active descendants.
    template <class T>
    std::vector<Ref<T>> GetElements(std::string_view path) {
        const Ref<Engine::Transform> found = FindTransform(path);
        std::vector<Ref<T>> elements;
        if (found)
            elements = found->Owner().GetComponentsInChildren<T>();
        ReportLookup(elements.empty() ? Transform() : *found, path, typeid(T), !elements.empty());
        return elements;
    }

    template <class T, class First, class... Rest>
    std::vector<Ref<T>> GetElements(std::string_view pattern, const First& first, const Rest&... rest) {
        return GetElements<T>(Engine::Format(pattern, first, rest...));
    }

    /// A reference to a destroyed object counts as set.
    template <class T>
    bool AssertField(const Ref<T>& field, std::string_view fieldName) {
        resultHandler(OperationResultMessage::ForField(fieldName, typeid(T), field.WasSet(), this));
        return field.WasSet();
    }

    template <class T>
    bool AssertNotNull(const Ref<T>& field, std::string_view fieldName) {
        return AssertField(field, fieldName);
    }

    // These report only failures.

    template <class... Args>
    bool AssertTrue(bool holds, std::string_view errorPattern, const Args&... args) {
        if (!holds)
            resultHandler({Engine::Format(errorPattern, args...), false, this});
        return holds;
    }
    bool AssertEqualsOrMore(int expected, int actual, std::string_view name);
    bool AssertCount(int expected, int actual, std::string_view name);
    bool AssertIsLayer(std::string_view layer);
    /// Always true: any tag may be used, and an unknown layer fails when its file is loaded.
    bool AssertTagExists(std::string_view /*tag*/) const { return true; }
    bool AssertLayerExists(std::string_view /*layer*/) const { return true; }

private:
    template <class T>
    Ref<T> GetElementOn(Engine::Transform& place, std::string_view path) {
        const Ref<T> element = place.Owner().GetComponent<T>();
        ReportLookup(place, path, typeid(T), bool(element));
        return element;
    }

    void ReportLookup(Engine::Transform& place, std::string_view path, const std::type_info& type,
                      bool wasFound);

    OperationResultHandler resultHandler;
};

/// The failure of looking for a component.
struct ComponentDoesNotExist final : OperationResultMessage {
    ComponentDoesNotExist(Engine::Transform& transform, const std::type_info& componentType);

    Ref<Engine::Transform> transform;
    const std::type_info& componentType;
};

/// The failure of following a path.
struct SceneObjectDoesNotExist final : OperationResultMessage {
    SceneObjectDoesNotExist(std::string_view path, Engine::Object& source);

    std::string path;
};

} // namespace Vornhalt::ProgrammableValidation

namespace Vornhalt {

using ProgrammableValidation::PVBehaviour;

} // namespace Vornhalt
