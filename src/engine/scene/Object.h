#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Fields;
struct TypeInfo;

/// Base of what the runtime owns: scene objects, components and assets.
class Object : public Tracked {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Lists the authored fields, once, for loading, cloning and animating. An override calls its base's.
    virtual void Describe(Fields&) {}

    virtual const std::string& Name() const = 0;
    /// The simple name of its class.
    const std::string& TypeName() const;
    /// "Name (TypeName)".
    std::string ToString() const;

    const TypeInfo& Type() const { return *type; }
    /// Counts up in the order of creation, the same in every run.
    std::uint64_t Serial() const { return serial; }
    /// True from the moment its destruction begins.
    bool IsDying() const { return isDying; }

    /// Has `dependent` destroyed together with this object: how a mesh or material made at run time is freed.
    void Own(Object& dependent);

protected:
    /// Runs once its fields, and those of the rest of its file or cloned tree, have been loaded or cloned,
    /// also on templates and inactive objects. Throwing here makes the file a content error.
    virtual void OnLoaded() {}

    /// Runs the callbacks of destruction and lets go of the scene, while references to it still hold.
    virtual void Dismantle() {}

private:
    friend class ObjectStore;
    friend class Cloner;
    friend class ContentReader;

    const TypeInfo* type = nullptr;
    std::uint64_t serial = 0;
    std::vector<Ref<Object>> dependents;
    bool isDying = false;
};

/// Destroys the object at the end of the update; a transform stands for its scene object. Harmless on one
/// that is unset, dead or already doomed.
void Destroy(Ref<Object> object);
/// Destroys it inside the call. Its memory lasts to the end of the update, so a running callback can finish.
void DestroyImmediate(Ref<Object> object);

/// Keeps a plain object alive to the end of the update, for one that is replaced from inside its own call.
void KeepUntilEndOfUpdate(std::shared_ptr<const void> object);

/// How many scene objects, components and assets exist.
int LiveObjectCount();

} // namespace Engine
