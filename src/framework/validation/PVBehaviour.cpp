/*
 * Looks up children and components by path and sends the outcomes to one stored handler. At
 * creation `Validate` chooses and stores that handler, then runs `OnValidation`, whose lookups and
 * assertions report through it; `OnAwake` comes last.
 */
#include "framework/validation/PVBehaviour.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/scene/Layers.h"

namespace Vornhalt::ProgrammableValidation {
namespace {

struct DefaultReporting {
    int failureCount = 0;
    // Captures `this`, so copies of the handler still count into this object, which must neither
    // move nor die before them.
    OperationResultHandler defaultResultHandler = [this](const OperationResultMessage& result) {
        if (result.success)
            return;
        ++failureCount;
        Engine::Log::Warning(result.message);
    };
};

} // namespace

void PVBehaviour::Validate(OperationResultHandler handler) {
    if (!handler)
        handler = Engine::Global<DefaultReporting>().defaultResultHandler;
    // Stored before the rules run, because lookups and assertions use the member, not the
    // parameter. It stays afterwards, so a lookup made later, as in `OnAwake`, still reports to
    // it, and its captures must live that long.
    resultHandler = handler;
    OnValidation(handler);
}

int PVBehaviour::LoggedFailureCount() {
    return Engine::Global<DefaultReporting>().failureCount;
}

void PVBehaviour::OnCreate() {
    Validate();
    OnAwake();
}

Ref<Engine::Transform> PVBehaviour::FindTransform(std::string_view path) {
    const Ref<Engine::Transform> found = FindTransformWithoutResultHandling(path);
    if (!found)
        resultHandler(SceneObjectDoesNotExist(path, *this));
    return found;
}

Ref<Engine::Transform> PVBehaviour::FindTransformWithoutResultHandling(std::string_view path) const {
    return Transform().Find(path);
}

bool PVBehaviour::AssertEqualsOrMore(int expected, int actual, std::string_view name) {
    // With expected 2, actual 1 and the name "lanes", the text is "lanes is not equals or more
    // than 2".
    return AssertTrue(actual >= expected, "{0} is not equals or more than {1}", name, expected);
}

bool PVBehaviour::AssertCount(int expected, int actual, std::string_view name) {
    return AssertTrue(actual == expected, "{0} is not equals to {1}", name, expected);
}

bool PVBehaviour::AssertIsLayer(std::string_view layer) {
    return AssertTrue(Engine::Layers::Find(layer) == Owner().layer, "SceneObject {0} is not of layer {1}",
                      Name(), layer);
}

void PVBehaviour::ReportLookup(Engine::Transform& place, std::string_view path, const std::type_info& type,
                               bool wasFound) {
    // The pattern swaps its arguments: the type comes first, then the path.
    if (wasFound)
        resultHandler({Engine::Format("{1} - {0}", path, Engine::SimpleName(type)), true, place});
    else
        resultHandler(ComponentDoesNotExist(place, type));
}

// `componentType` can be kept as a reference because the object that `typeid` gives lasts until
// the program ends.
ComponentDoesNotExist::ComponentDoesNotExist(Engine::Transform& transform,
                                             const std::type_info& componentType)
    : OperationResultMessage(
          Engine::Format("{1} not found\ntype {0}", Engine::SimpleName(componentType), transform.Path()),
          false, transform),
      transform(transform),
      componentType(componentType) {}

SceneObjectDoesNotExist::SceneObjectDoesNotExist(std::string_view path, Engine::Object& source)
    : OperationResultMessage(
          Engine::Format("component {0} does not contain path {1}", source.ToString(), path), false, source),
      path(path) {}

} // namespace Vornhalt::ProgrammableValidation
