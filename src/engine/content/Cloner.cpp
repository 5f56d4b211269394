/*
 * Copies an asset or a tree of scene objects in passes. The first creates the twins and records
 * which twin belongs to which original; the next copies the fields, passing this object along so
 * that a reference can be looked up with Remap in a map that is already complete. OnLoaded runs on
 * the twins last, when their fields are filled.
 */
#include "engine/content/Cloner.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

Ref<Object> Cloner::Clone(Object& source) {
    if (auto* asset = dynamic_cast<Asset*>(&source)) {
        Asset& twin = Asset::Make(asset->Type());
        twin.SetName(asset->Name());
        Pair(source, twin);
    } else {
        // Cloning a component clones the whole tree of its owner; the return below then picks out
        // that component's twin.
        auto* component = dynamic_cast<Component*>(&source);
        CloneTree(component ? component->Owner() : static_cast<SceneObject&>(source));
    }
    for (const Ref<Object>& original : originals)
        Copy(Fields(*original), Fields(*Remap(original)));
    for (const Ref<Object>& original : originals)
        Remap(original)->OnLoaded();
    return Remap(source);
}

Ref<Object> Cloner::Remap(Ref<Object> original) const {
    const auto entry = twins.find(original);
    return entry != twins.end() ? entry->second : original;
}

void Cloner::Copy(const Fields& from, const Fields& to) {
    // Fields are paired by position, so both lists must come from the same class. A shorter source
    // list throws through at().
    for (std::size_t i = 0; i < to.List().size(); ++i) {
        const Field& field = to.List()[i];
        field.type->copy(from.List().at(i).address, field.address, *this);
        if (field.onWritten)
            field.onWritten();
    }
}

void Cloner::CopyRecord(void* from, void* to, const FieldType& type) {
    Fields fromFields;
    Fields toFields;
    type.describe(from, fromFields);
    type.describe(to, toFields);
    Copy(fromFields, toFields);
}

SceneObject& Cloner::CloneTree(SceneObject& source) {
    SceneObject& twin = *SceneObject::CreateTemplate(source.Name());
    // Scene objects and transforms go into the map but not into `originals`, because their values
    // are set by hand here.
    twins[source] = twin;
    twin.tag = source.tag;
    twin.layer = source.layer;
    twin.SetActive(source.IsActive());

    // Not by its fields: a rotation would lose precision on the way through Euler angles.
    const Transform& from = source.Transform();
    Transform& to = twin.Transform();
    twins[source.Transform()] = to;
    to.localPosition = from.localPosition;
    to.localRotation = from.localRotation;
    to.localScale = from.localScale;
    to.writtenAngles = from.writtenAngles;

    // The first component is skipped, since the transform has been dealt with above.
    for (const Ref<Component>& component : source.Components().subspan(1)) {
        const Ref<Component> added = twin.AddComponent(component->Type());
        added->SetEnabled(component->IsEnabled());
        Pair(*component, *added);
    }
    for (const Ref<Transform>& child : from.Children())
        CloneTree(child->Owner()).Transform().Link(&to);
    return twin;
}

void Cloner::Pair(Object& source, Object& twin) {
    twins[source] = twin;
    originals.emplace_back(source);
}

} // namespace Engine
