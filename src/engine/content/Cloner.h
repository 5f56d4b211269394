#pragma once

#include "engine/scene/Object.h"

#include <unordered_map>

namespace Engine {

class SceneObject;
struct FieldType;

/// Makes one copy of an asset or of a tree of scene objects, by their listed fields.
class Cloner {
public:
    /// The source's twin. A cloned tree is in no scene yet.
    Ref<Object> Clone(Object& source);

    /// The twin of an object that has been cloned; any other stays itself.
    Ref<Object> Remap(Ref<Object> original) const;

    void Copy(const Fields& from, const Fields& to);
    void CopyRecord(void* from, void* to, const FieldType& type);

private:
    SceneObject& CloneTree(SceneObject& source);
    void Pair(Object& source, Object& twin);

    std::unordered_map<Ref<Object>, Ref<Object>> twins;
    std::vector<Ref<Object>> originals; ///< Those with fields to copy, in pre-order.
};

} // namespace Engine
