/*
 * Builds graphs and looks their objects up by id. The `Add` methods return the reference that a
 * holder then stores as a value, so children are added before the object that holds them.
 */
#include "services/saves/stream/ObjectGraph.h"

namespace Vornhalt::Saves {
namespace {

ClassObject MakeObject(ClassName type, const ObjectGraph::Members& members) {
    ClassInfo info{std::move(type), {}};
    std::vector<Value> values;
    for (const auto& [name, value] : members) {
        info.memberNames.push_back(name);
        values.push_back(value);
    }
    return {std::make_shared<ClassInfo>(std::move(info)), std::move(values)};
}

} // namespace

const SerialObject& ObjectGraph::At(Reference reference) const {
    const auto found = objects.find(reference.id);
    if (found == objects.end())
        throw StreamError("There is no object " + std::to_string(reference.id));
    return found->second;
}

void ObjectGraph::SetRoot(ClassName type, const Members& members) {
    // Replaces a root that was set before. As its id is reserved, the root can be set after its
    // children.
    objects.insert_or_assign(rootId, MakeObject(std::move(type), members));
}

Reference ObjectGraph::AddObject(ClassName type, const Members& members) {
    return Add(1, MakeObject(std::move(type), members));
}

Reference ObjectGraph::AddValue(ClassName type, const Members& members) {
    return Add(-1, MakeObject(std::move(type), members));
}

Reference ObjectGraph::AddArray(ClassName elementType, std::vector<Value> values) {
    return Add(1, BinaryArray{std::move(elementType), std::move(values)});
}

Reference ObjectGraph::Add(int sign, SerialObject object) {
    // Starts behind the root's id: an empty graph gives 2, one with a single object gives 3. Both
    // signs are tried, so that 3 and -3 do not name two objects.
    int number = usualRootId + 1 + std::ssize(objects);
    while (objects.contains(number) || objects.contains(-number))
        ++number;
    objects.emplace(sign * number, std::move(object));
    return {sign * number};
}

} // namespace Vornhalt::Saves
