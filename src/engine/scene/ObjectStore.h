#pragma once

#include "engine/scene/Object.h"

namespace Engine {

/// Owns every object of the runtime and sees to it that none is freed in the middle of an update.
class ObjectStore {
public:
    ~ObjectStore();

    /// Makes and owns an object of a default-constructible class.
    Object& Make(const TypeInfo& type);
    Object& Adopt(std::unique_ptr<Object> object, const TypeInfo& type);

    void DestroyLater(Object& object) { doomed.emplace_back(object); }
    void DestroyNow(Object& object);
    /// Ends the life of an object that has been dismantled.
    void Retire(Object& object);
    void Keep(std::shared_ptr<const void> object) { kept.push_back(std::move(object)); }

    /// Destroys what is doomed and frees what is dead.
    void EndUpdate();
    void DestroyAll();

    int Count() const { return count; }

private:
    std::vector<std::unique_ptr<Object>> live; ///< By handle index, with gaps.
    std::vector<Ref<Object>> doomed;
    std::vector<std::unique_ptr<Object>> dead;
    std::vector<std::shared_ptr<const void>> kept;
    std::uint64_t lastSerial = 0;
    int count = 0;
};

} // namespace Engine
